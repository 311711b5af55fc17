#pragma once

#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/common/EntryPeriod.h"
#include "ui/support/UiTest.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace dornave::ui::test {

// A database with the employer's data, the open incapacity period 2023/1 and a few occupations.
class IncapacityUiTest : public UiTest {
protected:
    void SetUp() override {
        // Each key typed into a list starts a new search, however fast the test types.
        QApplication::setKeyboardInputInterval(0);
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
        store::MasterDataRepository(db).save(
            {"12345676123", "0000001234", "12345678123411301", "Kft.", "Cím", 1});
        ASSERT_TRUE(store::PeriodLogRepository(db, domain::CaseKind::Incapacity)
                        .AppendPeriod("2023", 1, 0));
        const char* occupations[][2] = {
            {"5111", "Kereskedő"},
            {"5112", "Vezető eladó"},
            {"5113", "Bolti eladó"},
            {"5121", "Üzemanyagtöltő állomás kezelője"},
            {"5190", "Kereskedő 'A' kategóriás"},
            {"9310", "Egyszerű ipari foglalkozású"},
        };
        db.exec("DELETE FROM FEOR"); // a short list of their own
        for (const auto& [code, name] : occupations)
            db.exec("INSERT INTO FEOR (FEORMEGN, FEOR) VALUES (?, ?)",
                    {QString::fromUtf8(name), QString::fromUtf8(code)});
    }

    void TearDown() override {
        QApplication::setKeyboardInputInterval(keyboardInputInterval);
        UiTest::TearDown();
    }

    EntryPeriod openPeriod() {
        return OpenPeriodForEntry(db, domain::CaseKind::Incapacity, nullptr, [] {}).value();
    }

    const int keyboardInputInterval = QApplication::keyboardInputInterval();
    QTemporaryDir dir;
    store::Database db{"incapacity-ui-test"};
};

// Runs `drive` on the modal window of type W once it is shown, inside its event loop. Arm it
// right before the action that opens the window; `driven` tells that it ran.
template <typename W> void WhenShown(std::function<void(W*)> drive, bool& driven) {
    QTimer::singleShot(0, [drive, &driven] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<W*>(modal);
        if (!window) {
            ADD_FAILURE() << "another modal window came: "
                          << (modal ? modal->metaObject()->className() : "none");
            if (modal)
                modal->close();
            return;
        }
        driven = true;
        drive(window);
    });
}

// For a step that must open no window: a modal one that comes is closed and fails the test.
inline void NoModalExpected() {
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
            modal->close();
        }
    });
}

// The list entry whose text begins with the code and a point ("3. Vegyes eset").
inline void Choose(QComboBox* list, int code) {
    list->setCurrentIndex(list->findText(QString::number(code) + u'.', Qt::MatchStartsWith));
}

} // namespace dornave::ui::test
