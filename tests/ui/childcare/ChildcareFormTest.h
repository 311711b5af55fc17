#pragma once

#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/childcare/Tfrmgy.h"
#include "ui/common/EntryPeriod.h"
#include "ui/common/FieldColours.h"
#include "ui/common/Focus.h"
#include "ui/common/TajEdit.h"
#include "ui/support/UiTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace dornave::ui::test {

// A database with master data and the childcare form on it, shown and active once opened.
class ChildcareFormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
        store::MasterDataRepository(db).save(
            {"12345676123", "0000001234", "12345678123411301", "Kft.", "Cím", 1});
    }

    // The open period of the kind's log: (ev, negyed) with last serial `sorszam`.
    EntryPeriod openPeriod(domain::CaseKind kind, const QString& ev, int negyed, int sorszam) {
        store::PeriodLogRepository(db, kind).AppendPeriod(ev, negyed, sorszam);
        const auto period = OpenPeriodForEntry(db, kind, nullptr, [] {});
        EXPECT_TRUE(period);
        return *period;
    }

    void showForm() {
        form().show();
        ASSERT_TRUE(Activate(&form()));
    }

    template <class T = QWidget> T* field(const char* name) {
        T* found = form().findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QString label(const char* name) { return field<QLabel>(name)->text(); }

    // Types into the focused field and presses Enter; the focus must be on `name`. In a list the
    // text names the item by its leading code, chosen with the arrow keys.
    void enter(const char* name, const QString& text) {
        ASSERT_EQ(Focused(), field(name)) << "typing into " << name;
        if (auto* list = qobject_cast<QComboBox*>(Focused()); list && !text.isEmpty()) {
            const int index = list->findText(text + u'.', Qt::MatchStartsWith);
            ASSERT_GE(index, 0) << name << ' ' << text.toStdString();
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(list, Qt::Key_Down);
        } else if (!text.isEmpty()) {
            Type(Focused(), text);
        }
        PressEnter(Focused());
    }
    // After a message box the window is active again.
    void reactivate() { ASSERT_TRUE(Activate(&form())); }

    bool errorPageShown() { return field<QTabWidget>("pc1")->isTabVisible(1); }

    QList<store::Row> rows(domain::CaseKind kind) { return store::CaseRepository(db, kind).all(); }
    int logSerial(domain::CaseKind kind) {
        return store::PeriodLogRepository(db, kind).qEv().value().sorszam;
    }

    QTemporaryDir dir;
    store::Database db{"childcare-form-test"};
    // A fresh window, as every opener makes one.
    Tfrmgy& newForm() {
        window = std::make_unique<Tfrmgy>(db);
        return *window;
    }
    Tfrmgy& form() { return *window; }

    std::unique_ptr<Tfrmgy> window = std::make_unique<Tfrmgy>(db);
};

} // namespace dornave::ui::test
