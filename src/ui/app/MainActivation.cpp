/*
 * Brings the database and the menu into a usable state on each activation. run() sets the locale,
 * then runs steps() inside ReportStoreErrors, so a StoreError skips the remaining steps and the
 * next activation starts again from the top. The order matters: the structure is upgraded before
 * the logs are read, and the menu is set after the take-over and the set-up had their chance to
 * fill the incapacity log. The result of the scan stays in faultyCount_.
 */
#include "ui/app/MainActivation.h"

#include "store/Backup.h"
#include "store/Database.h"
#include "store/FaultyRecords.h"
#include "store/PeriodLogRepository.h"
#include "store/StructureUpgrade.h"
#include "ui/app/ProgramLocale.h"
#include "ui/app/StoreErrorReport.h"
#include "ui/app/Tfmenu.h"
#include "ui/common/MessageBox.h"

namespace dornave::ui {

using domain::CaseKind;

namespace {

void Tell(QWidget* parent, const QString& text) {
    MessageBox::inform(parent, MessageBox::Caption::None, text);
}

} // namespace

MainActivation::MainActivation(store::Database& db, Tfmenu& menu,
                               std::function<void(CaseKind)> showSetup)
    : db_(db), menu_(menu), showSetup_(std::move(showSetup)) {
}

void MainActivation::setTakeOver(std::function<void()> takeOver) {
    takeOver_ = std::move(takeOver);
}

void MainActivation::setFaultyRecordsWindow(std::function<int()> showFaultyRecords) {
    showFaultyRecords_ = std::move(showFaultyRecords);
}

void MainActivation::run() {
    ApplyProgramDateFormat();
    if (!RegionalDateFormatOk())
        MessageBox::inform(&menu_, MessageBox::Caption::Informacio, kRegionalSettingsMessage);
    if (db_.isOpen())
        ReportStoreErrors(&menu_, [this] { steps(); });
}

void MainActivation::steps() {
    upgrade();
    store::PeriodLogRepository naplo(db_, CaseKind::Incapacity);
    if (naplo.rowCount() == 0 &&
        MessageBox::ask(&menu_, MessageBox::Caption::InformacioUpper,
                        QStringLiteral("Jelenleg üres az adatbázis. Konvertáljam az előző "
                                       "WINDOWS-os verziójú programban rögzített adatokat?")) &&
        takeOver_)
        takeOver_();
    // Counted again, because the take-over may have filled the log; the set-up windows are then
    // skipped.
    if (naplo.rowCount() == 0)
        setUpPeriodLogs();
    // If the set-up was left without entering a period, the log is still empty and the case groups
    // stay unavailable.
    menu_.setCaseGroupsAvailable(naplo.rowCount() > 0);

    faultyCount_ = int(store::FaultyIncapacityRecords(db_).size());
    if (store::StructureUpgrade(db_).apply(store::Upgrade::Alter))
        Tell(&menu_, QStringLiteral("Struktúra változás miatt, módosult az adatbázis!"));
    if (faultyCount_ > 0) {
        Tell(&menu_, QStringLiteral("A PASSZÍV NAPOK mező kitöltésénél %1 esetben hiba van!")
                         .arg(faultyCount_));
        showFaultyRecords();
    }
}

void MainActivation::upgrade() {
    store::StructureUpgrade upgrade(db_);
    upgrade.addLookupIndexes(); // silent: it changes no data
    if (upgrade.missing().isEmpty())
        return;
    // The backup comes before the three upgrades below, so it holds the data in its old structure.
    store::MakeBackup(db_, QStringLiteral("strukturavaltas"));
    upgrade.apply(store::Upgrade::Alter2);
    upgrade.apply(store::Upgrade::Alter3);
    // Only this upgrade is announced here; the results of the two before it are not used.
    if (upgrade.apply(store::Upgrade::Alter2020))
        Tell(&menu_, QStringLiteral("Struktúra változás miatt, módosult a HAVI adatbázis!"));
}

void MainActivation::setUpPeriodLogs() {
    // A kind whose log already has its open row keeps it: a second one would break the serials.
    for (CaseKind kind : domain::kAllCaseKinds)
        if (store::PeriodLogRepository(db_, kind).openRowCount() == 0)
            showSetup_(kind);
}

// The count the window returns replaces that of the scan, so faultyCount() is current without a
// new scan. With no window set, the scan's count stays.
void MainActivation::showFaultyRecords() {
    if (showFaultyRecords_)
        faultyCount_ = showFaultyRecords_();
}

} // namespace dornave::ui
