#include "AppTestSupport.h"
#include "domain/monthly/EntrySetup.h"
#include "ui/app/AppWindows.h"
#include "ui/app/Tvisszatoltes.h"
#include "ui/common/ProgramConventions.h"
#include "ui/incapacity/Tfeorok.h"
#include "ui/lists/Tfrmseg.h"
#include "ui/lists/Timp.h"
#include "ui/monthly/Tfrmhavi.h"
#include "ui/support/ReadableFields.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

using namespace dornave;
using namespace dornave::ui::test;
using domain::CaseKind;

namespace {

// Every window shown is checked at the size it opens with, then closed again, so that whatever
// opened it goes on: the windows a menu item opens, and the windows they open in turn.
class WindowSweep : public QObject {
public:
    WindowSweep() { qApp->installEventFilter(this); }
    ~WindowSweep() override { qApp->removeEventFilter(this); }

    QStringList checked; // the windows, in order
    QStringList narrow;  // what the check found

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog) ||
            qobject_cast<QMessageBox*>(window) || qobject_cast<ui::Tfmenu*>(window))
            return false;
        QTimer::singleShot(0, window, [this, target = QPointer<QWidget>(window)] {
            if (!target || !target->isVisible())
                return;
            checked << target->objectName();
            narrow << NarrowFields(*target);
            if (auto* dialog = qobject_cast<QDialog*>(target.data()))
                dialog->done(QDialog::Rejected);
            else
                target->hide();
        });
        return false;
    }
};

// A database in use, without a test's expectations of boxes and windows: the sweep answers the
// windows, and each box on the way gets its last button.
class DefaultSizeTest : public ::testing::Test {
protected:
    DefaultSizeTest() { ui::InstallProgramConventions(); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath(QStringLiteral("stat7.db")), QStringLiteral("pelmor"));
        store::MasterDataRepository(db).save({kAdo, kNyilvSzam, QStringLiteral("12345678000000000"),
                                              QStringLiteral("Minta Kft."),
                                              QStringLiteral("Budapest"), 1});
        for (CaseKind kind : domain::kAllCaseKinds)
            ASSERT_TRUE(store::PeriodLogRepository(db, kind).AppendPeriod("2023", 1, 0));
        db.exec("INSERT INTO FEOR (FEORMEGN, FEOR) VALUES ('Bolti eladó', '5113')");
    }

    QTemporaryDir dir;
    store::Database db{QStringLiteral("default-size-test")};
    ui::MessageBoxScript anyBoxes{[](const QString&) {}};
};

TEST_F(DefaultSizeTest, EveryWindowShowsItsFieldsWholeAtItsDefaultSize) {
    WindowSweep sweep;
    ui::AppWindows windows{db};
    windows.menu().show();

    // Every item of the main menu, whatever window it opens now or later.
    for (QAbstractButton* item : windows.menu().findChildren<QAbstractButton*>())
        if (item->property("navItem").toBool() && item->isEnabled())
            item->click();
    // The windows opened from within other windows.
    for (CaseKind kind : domain::kAllCaseKinds)
        windows.showSetup(kind);
    windows.activation().showFaultyRecords();
    ui::Tfeorok(db).choose(QStringLiteral("51"));
    ui::Tfrmseg().exec();
    ui::Timp(db).exec();
    ui::Tvisszatoltes(db).exec();
    ui::Tfrmhavi monthly(db);
    monthly.openMonth(QStringLiteral("12345678000000000"),
                      domain::monthly::PrepareEntry("202301", "1", nullptr));
    monthly.exec();

    for (const char* window :
         {"Tbevitel", "Tfrmgy", "Start", "m_bevit", "Tfrmhiba", "Tfeorok", "frmstatutil"})
        EXPECT_TRUE(sweep.checked.contains(QLatin1String(window))) << window;
    EXPECT_EQ(sweep.narrow, QStringList()) << qPrintable(sweep.checked.join(u' '));
}

} // namespace
