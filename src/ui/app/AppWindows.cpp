#include "ui/app/AppWindows.h"

#include "store/Database.h"
#include "store/DosImport.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/app/StoreErrorReport.h"
#include "ui/app/TStart.h"
#include "ui/app/TakeOverFlow.h"
#include "ui/app/Tfrmstatutil.h"
#include "ui/app/Tm_bevit.h"
#include "ui/app/Tvisszatoltes.h"
#include "ui/childcare/ChildcareEntry.h"
#include "ui/common/EntryPeriod.h"
#include "ui/common/MessageBox.h"
#include "ui/correction/Tmod_form.h"
#include "ui/incapacity/IncapacityWindows.h"
#include "ui/lists/Timp.h"
#include "ui/lists/Tlistazo.h"
#include "ui/monthly/MonthlyWindows.h"
#include "ui/report/Tkuldes.h"

#include <QTimer>

namespace dornave::ui {

using domain::CaseKind;
using Item = Tfmenu::Item;

namespace {

Item EntryItem(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return Item::CsedFelvitel;
    case CaseKind::Gyed:
        return Item::GyedFelvitel;
    }
    return Item::KeresoFelvitel;
}

} // namespace

AppWindows::AppWindows(store::Database& db)
    : db_(db), menu_(std::make_unique<Tfmenu>()),
      activation_(db, *menu_, [this](CaseKind kind) { showSetup(kind); }) {
    menu_->setAfterModal([this] { activate(); });
    connectItem(Item::Torzsadat, [this] { showMasterData(); });
    activation_.setTakeOver([this] {
        TakeOverFlow(
            db_, [this] { showMasterData(); }, menu_.get())
            .run();
    });
    activation_.setFaultyRecordsWindow(
        [this] { return ShowFaultyIncapacityRecords(db_, menu_.get()); });
    connectEntryForm(CaseKind::Incapacity, [this](const EntryPeriod& period) {
        EnterIncapacityRecords(db_, period, menu_.get());
    });
    for (CaseKind kind : {CaseKind::Csed, CaseKind::Gyed})
        connectEntryForm(kind, [this, kind](const EntryPeriod& period) {
            EnterChildcareRecords(db_, kind, period, menu_.get());
        });
    connectReportWindow([this] { OpenReportRun(db_, menu_.get()); });
    connectMonthlyItem(Item::HaviFelvitel,
                       [this] { OpenMonthSelection(db_, QStringLiteral("0"), menu_.get()); });
    connectMonthlyItem(Item::HaviModositas,
                       [this] { OpenMonthSelection(db_, QStringLiteral("1"), menu_.get()); });
    connectItem(Item::HaviEllenorzoLista, [this] { ShowMonthlyStatistics(db_, menu_.get()); });
    connectItem(Item::HaviNyomtatvany, [this] { PrintMonthlyForm(db_, menu_.get()); });
    connectItem(Item::HaviLetszam, [this] { ShowHeadcountComparison(db_, menu_.get()); });
    connectItem(Item::Kimutatas, [this] { listWindow().browse(); });
    for (const auto& [item, kind] : {std::pair{Item::KeresoModositas, CaseKind::Incapacity},
                                     std::pair{Item::CsedModositas, CaseKind::Csed},
                                     std::pair{Item::GyedModositas, CaseKind::Gyed}})
        connectItem(item, [this, kind = kind] { showModification(kind); });
    connectImportWindow([this] { Timp(db_, menu_.get()).exec(); });
    connectItem(Item::Segedtablak, [this] { OpenMaintenance(db_, menu_.get()); });
    connectItem(Item::Visszatoltes, [this] { OpenRestore(db_, menu_.get()); });
    updateEntryItems();
}

AppWindows::~AppWindows() = default;

void AppWindows::show() {
    menu_->show();
    QTimer::singleShot(0, this, &AppWindows::activate);
}

void AppWindows::activate() {
    activation_.run();
    updateEntryItems();
}

void AppWindows::openModal(const std::function<void()>& openWindow) {
    ReportStoreErrors(menu_.get(), openWindow);
    activate();
}

void AppWindows::connectItem(Item item, std::function<void()> openWindow) {
    menu_->setItemAction(item,
                         [this, openWindow = std::move(openWindow)] { openModal(openWindow); });
}

void AppWindows::connectEntryForm(CaseKind kind, std::function<void(const EntryPeriod&)> openForm) {
    entryForms_[kind] = std::move(openForm);
    updateEntryItems();
}

void AppWindows::updateEntryItems() {
    bool naploEmpty = false;
    if (db_.isOpen())
        ReportStoreErrors(menu_.get(), [&] {
            naploEmpty = store::PeriodLogRepository(db_, CaseKind::Incapacity).rowCount() == 0;
        });
    for (CaseKind kind : domain::kAllCaseKinds) {
        const bool usable = entryForms_[kind] || (kind == CaseKind::Incapacity && naploEmpty);
        menu_->setItemAction(EntryItem(kind),
                             usable ? std::function<void()>([this, kind] { openEntry(kind); })
                                    : std::function<void()>());
    }
}

void AppWindows::openEntry(CaseKind kind) {
    bool opened = false;
    ReportStoreErrors(menu_.get(), [&] {
        const auto period = OpenPeriodForEntry(db_, kind, menu_.get(), [&] {
            showSetup(kind);
            opened = true;
        });
        if (period && entryForms_[kind]) {
            entryForms_[kind](*period);
            opened = true;
        }
    });
    if (opened)
        activate();
}

void AppWindows::connectMonthlyItem(Item item, std::function<void()> openWindow) {
    menu_->setItemAction(item, [this, openWindow = std::move(openWindow)] {
        bool registered = false;
        if (!ReportStoreErrors(menu_.get(), [&] {
                const auto master = store::MasterDataRepository(db_).first();
                registered = master && !master->nyilv_szam.isEmpty();
            }))
            return;
        if (!registered) {
            MessageBox::inform(
                menu_.get(), MessageBox::Caption::None,
                QStringLiteral("Hiba a munkáltatói adatoknál! Kérem megfelelően töltse ki."));
            return;
        }
        openModal(openWindow);
    });
}

void AppWindows::connectReportWindow(std::function<void()> openReport) {
    menu_->setItemAction(Item::Floppy, [this, openReport = std::move(openReport)] {
        if (activation_.faultyCount() < 1)
            openModal(openReport);
        else if (MessageBox::ask(menu_.get(), MessageBox::Caption::InformacioUpper,
                                 QStringLiteral("A PASSZÍV NAPOK mező kitöltésénél hiba van! "
                                                "Javítja?")))
            openModal([this] { activation_.showFaultyRecords(); });
    });
}

void AppWindows::connectImportWindow(std::function<void()> openImport) {
    menu_->setItemAction(Item::Importalas, [this, openImport = std::move(openImport)] {
        bool empty = false;
        if (!ReportStoreErrors(menu_.get(), [&] {
                empty = store::PeriodLogRepository(db_, CaseKind::Incapacity).rowCount() == 0;
            }))
            return;
        if (!empty) {
            MessageBox::inform(menu_.get(), MessageBox::Caption::InformacioUpper,
                               store::kOnlyIntoEmpty);
            return;
        }
        openModal(openImport);
    });
}

void AppWindows::showMasterData() {
    if (!masterData_)
        masterData_ = new Tm_bevit(db_, menu_.get());
    masterData_->ShowMasterData();
}

Tlistazo& AppWindows::listWindow() {
    if (!lists_)
        lists_ = new Tlistazo(db_, menu_.get());
    return *lists_;
}

void AppWindows::showModification(CaseKind kind) {
    if (!modification_)
        modification_ = new Tmod_form(
            db_, [this](CaseKind picked) { return listWindow().pick(picked); }, menu_.get());
    modification_->ShowFor(kind);
}

void AppWindows::showSetup(CaseKind kind) {
    if (!start_)
        start_ = new TStart(
            db_, [this] { showMasterData(); }, menu_.get());
    start_->ShowFor(kind);
}

} // namespace dornave::ui
