#pragma once

#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/UiTest.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace dornave::ui::test {

// A registration number and a tax number that pass their checks.
inline const QString kNyilvSzam = QStringLiteral("1234567806");
inline const QString kAdo = QStringLiteral("12345676123");

inline QString ThisYear() {
    return QString::number(QDate::currentDate().year());
}

template <typename Field = QLineEdit> Field* Child(QWidget& window, const char* name) {
    auto* field = window.findChild<Field*>(QLatin1String(name));
    EXPECT_TRUE(field) << name;
    return field;
}

inline QPushButton* Button(QWidget& window, const char* name) {
    return Child<QPushButton>(window, name);
}

// A fresh empty database of the system and the drivers of boxes and modal windows.
class AppTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath(QStringLiteral("stat7.db")), QStringLiteral("pelmor"));
    }

    void addMasterData() {
        store::MasterDataRepository(db).save({kAdo, kNyilvSzam, QStringLiteral("12345678000000000"),
                                              QStringLiteral("Minta Kft."),
                                              QStringLiteral("Budapest, Fő utca 1."), 1});
    }
    store::PeriodLogRepository log(domain::CaseKind kind) {
        return store::PeriodLogRepository(db, kind);
    }
    // Every kind's log with an open row, as after a complete set-up.
    void setUpAllLogs() {
        for (domain::CaseKind kind : domain::kAllCaseKinds)
            ASSERT_TRUE(log(kind).AppendPeriod(QStringLiteral("2023"), 1, 0));
    }

    QTemporaryDir dir;
    store::Database db{QStringLiteral("app-test")};
    ModalDriver modals;
};

} // namespace dornave::ui::test
