/*
 * Builds the header data of an entry form from the period log and the master data. A stored record
 * brings its own period and serial; a new one gets the open period, which is appended to the log
 * first if none is open.
 */
#include "ui/common/EntryPeriod.h"

#include "domain/common/Period.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/QtText.h"
#include "ui/common/MessageBox.h"

namespace dornave::ui {

QString EntryPeriod::quarterName() const {
    return ToQString(domain::QuarterName(negyed));
}

EntryPeriod StoredRecordHeader(store::Database& db, const domain::RecordKey& key) {
    // Without master data the header still appears, with default values in its place.
    const store::MasterData master =
        store::MasterDataRepository(db).first().value_or(store::MasterData{});
    return {QString::number(key.ev), key.negyed, master.nyilv_szam, master.kif, key.sorszam};
}

std::optional<EntryPeriod> OpenPeriodForEntry(store::Database& db, domain::CaseKind kind,
                                              QWidget* parent,
                                              const std::function<void()>& openSetup) {
    store::PeriodLogRepository log(db, kind);
    // A log without any row has no period to follow on from: the program ended during its
    // set-up, or before it.
    if (log.rowCount() == 0) {
        // The caller gets no period even after the set-up and has to ask again.
        openSetup();
        return std::nullopt;
    }
    if (!log.qEv())
        log.AppendNextPeriod();
    // Read again, because the period may only just have been appended.
    const auto open = log.qEv();
    const auto master = store::MasterDataRepository(db).first();
    if (!open || !master) {
        MessageBox::inform(parent, MessageBox::Caption::InformacioUpper,
                           QStringLiteral("Hiba a munkáltatói adatoknál, vagy a napló fájlban! "
                                          "Ellenőrizze a törzsadatot!"));
        return std::nullopt;
    }
    // The log holds the last serial used, so 41 there gives 42 for the new record.
    return EntryPeriod{QString::fromStdString(open->ev), open->negyed, master->nyilv_szam,
                       master->kif, open->sorszam + 1};
}

} // namespace dornave::ui
