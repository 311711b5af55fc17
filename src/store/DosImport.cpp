/*
 * Brings the export file of the DOS program into a database without incapacity data.
 * ImportDosExport reads and parses the whole file before it writes, so a refusal returns with the
 * database untouched. After a backup, one transaction covers the rest: the lines go in through two
 * prepared statements, then the period log is computed from the stored rows, which is why that
 * step must follow the inserts. Master data and the two childcare logs are filled only where they
 * are empty.
 */
#include "store/DosImport.h"

#include "domain/lists/DosExport.h"
#include "store/Backup.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/SqliteStatement.h"
#include "store/Transaction.h"

#include <QFile>

#include <algorithm>

namespace dornave::store {

using domain::CaseKind;
using domain::PeriodLogRow;
using domain::lists::DosCase;
using domain::lists::DosDeletion;
using domain::lists::DosExport;
using domain::lists::DosRefusal;
using Outcome = DosImportResult::Outcome;
using Severity = DosImportResult::Severity;

namespace {

constexpr std::string_view kReported = "1";

// A date as the store keeps it, "2023-01-31".
std::string Iso(const domain::Date& d) {
    std::string text = domain::DateText(d);
    std::replace(text.begin(), text.end(), '.', '-');
    return text;
}

std::optional<std::string> Iso(const std::optional<domain::Date>& d) {
    return d ? std::optional(Iso(*d)) : std::nullopt;
}

// The order of the binds is the order of the column list in WriteLines, 28 values in all, so a new
// column must be added at the same place in both. The loop fills places 13 to 17, betegszab to
// baleseti.
void WriteCase(SqliteStatement& insert, const DosCase& c) {
    const std::string szul = Iso(c.szul_dat), kezd = Iso(c.ker_kezd), veg = Iso(c.ker_veg);
    const std::optional<std::string> gySzul = Iso(c.gy_szul_dat);
    int i = 0;
    insert.bind(++i, c.ev);
    insert.bind(++i, c.negyed);
    insert.bind(++i, std::int64_t(c.sorszam));
    insert.bind(++i, c.taj);
    insert.bind(++i, c.nev);
    insert.bind(++i, c.nem);
    insert.bind(++i, szul);
    insert.bind(++i, c.bizt_jogv_tip);
    insert.bind(++i, c.feor_kod);
    insert.bind(++i, c.ker_kat);
    insert.bind(++i, kezd);
    insert.bind(++i, veg);
    for (const int count : {c.betegszab, c.hatvan, c.hetven, c.korhazi, c.baleseti})
        insert.bind(++i, std::int64_t(count));
    insert.bind(++i, c.szamf_ossz);
    insert.bind(++i, c.akt_passz);
    insert.bind(++i, c.tap_jel);
    insert.bind(++i, c.gy_taj);
    insert.bind(++i, gySzul);
    insert.bind(++i, c.egyeb_jogv);
    insert.bind(++i, c.tap_alap);
    insert.bind(++i, c.ell_tip);
    insert.bind(++i, c.tp_osszeg);
    insert.bind(++i, kReported);
    insert.bind(++i, std::int64_t(c.passz_nap));
    insert.run();
}

void WriteDeletion(SqliteStatement& insert, const DosDeletion& d) {
    // The serial as the other correction entries hold it: "7", not "00007".
    const std::string sorszam = std::to_string(d.sorszam);
    insert.bind(1, d.ev);
    insert.bind(2, d.negyed);
    insert.bind(3, sorszam);
    insert.bind(4, kReported);
    insert.bind(5, d.k_ev);
    insert.bind(6, d.k_nev);
    insert.run();
}

DosImportResult Refusal(Outcome outcome, Severity severity, const QString& message) {
    DosImportResult r;
    r.outcome = outcome;
    r.severity = severity;
    r.message = message;
    return r;
}

// Every line in one prepared statement per table, written straight through the engine: the
// bulk of the import's time.
void WriteLines(Database& db, const DosExport& file, const DosImportProgress& progress) {
    SqliteStatement cases(
        db, QStringLiteral(
                "INSERT INTO tetelek (ev, negyed, sorszam, taj, nev, nem, szul_dat, bizt_jogv_tip, "
                "feor_kod, ker_kat, ker_kezd, ker_veg, betegszab, hatvan, hetven, korhazi, "
                "baleseti, szamf_ossz, akt_passz, tap_jel, gy_taj, gy_szul_dat, egyeb_jogv, "
                "tap_alap, ell_tip, tp_osszeg, floppy, passz_nap) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    SqliteStatement deletions(
        db, QStringLiteral("INSERT INTO korrekcio (ev, negyed, sorszam, k_floppy, k_ev, k_nev) "
                           "VALUES (?, ?, ?, ?, ?, ?)"));
    const int total = int(file.cases.size() + file.deletions.size());
    int done = 0;
    // Reports at each thousandth line and at the last one: 2500 lines give calls at 1000, 2000 and
    // 2500. Without a callback the && stops early and nothing is counted.
    const auto step = [&] {
        if (progress && (++done % 1000 == 0 || done == total))
            progress(done, total);
    };
    for (const DosCase& c : file.cases) {
        WriteCase(cases, c);
        step();
    }
    for (const DosDeletion& d : file.deletions) {
        WriteDeletion(deletions, d);
        step();
    }
}

// Per year and quarter in order: the last serial used up to its end, the first year's serials
// running on from its smallest, a later year's taken to start at 1. Every quarter is closed but
// the last, which is the open period.
void RebuildIncapacityLog(Database& db) {
    CaseRepository cases(db, CaseKind::Incapacity);
    const QList<Row> groups = cases.imp();
    const QList<Row> years = cases.imp2();
    PeriodLogRepository log(db, CaseKind::Incapacity);
    // One below the first year's smallest serial, so that adding the first quarter's count gives
    // its last serial. With a smallest serial of 11 and quarters of 3 and 2 records, followed by a
    // new year's quarter of 4, the rows get 13, 15 and 4. first() needs a non-empty list, so at
    // least one case must have been stored.
    int last = years.first().value(QStringLiteral("s")).toInt() - 1;
    QString year = groups.first().value(QStringLiteral("ev")).toString();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const Row& g = groups[i];
        const QString ev = g.value(QStringLiteral("ev")).toString();
        const int count = g.value(QStringLiteral("s")).toInt();
        last = ev == year ? last + count : count;
        year = ev;
        // The final 1 or 0 marks the row as closed or open; only the last group gets 0.
        log.Append(PeriodLogRow{ev.toStdString(), g.value(QStringLiteral("negyed")).toInt(), last,
                                i + 1 < groups.size() ? 1 : 0});
    }
    // WriteLines stored each line as reported. The quarter left open is still to be reported, so
    // its records and correction entries are flagged again here, which needs the finished log.
    const auto open = log.qkontroll();
    const QString ev = QString::fromStdString(open->ev);
    const QString negyed = QString::number(open->negyed);
    cases.tetelek_floppy(ev, negyed);
    cases.flagUnreportedCorrections(ev, negyed);
}

// A log the user has set up already stays as it is.
void StartChildcareLog(Database& db, CaseKind kind, const QDate& today) {
    PeriodLogRepository log(db, kind);
    // The quarter comes from whole-number division: March gives 5 / 3 = 1, April 6 / 3 = 2,
    // December 14 / 3 = 4. The row starts open, with 0 as its last serial.
    if (log.rowCount() == 0)
        log.Append(PeriodLogRow{QString::number(today.year()).toStdString(),
                                (today.month() + 2) / 3, 0, 0});
}

} // namespace

DosImportResult ImportDosExport(Database& db, const QString& path, const QDate& today,
                                const DosImportProgress& progress) {
    // Rows in the log alone are enough to refuse, because the rebuilt log is appended and would
    // mix with them.
    if (CaseRepository(db, CaseKind::Incapacity).count() > 0 ||
        PeriodLogRepository(db, CaseKind::Incapacity).rowCount() > 0)
        return Refusal(Outcome::NotEmpty, Severity::Information, kOnlyIntoEmpty);
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // readAll() may return a part of the file when reading fails, and only error() tells. Both
    // questions must come before close(), after which isOpen() is false even for a good read.
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return Refusal(Outcome::Unreadable, Severity::Error, kFileIoError);
    file.close();

    const auto parsed = domain::lists::ParseDosExport(std::string_view(bytes.data(), bytes.size()));
    if (const auto* refusal = std::get_if<DosRefusal>(&parsed))
        return Refusal(Outcome::Refused,
                       refusal->reason == DosRefusal::Reason::WrongVersion ? Severity::Information
                                                                           : Severity::Error,
                       QString::fromStdString(refusal->text()));
    const DosExport& content = std::get<DosExport>(parsed);

    // Made before the transaction begins, so the backup holds the state before the import, and
    // only once the file has been accepted, so a refused one leaves no backup.
    MakeBackup(db, QStringLiteral("dos_import"));
    Transaction transaction(db);
    WriteLines(db, content, progress);
    RebuildIncapacityLog(db);
    MasterDataRepository master(db);
    // Existing master data is kept, even when its code differs from the one in the file.
    if (master.count() == 0)
        master.save(MasterData{{}, QString::fromStdString(content.employerCode), {}, {}, {}, 1});
    StartChildcareLog(db, CaseKind::Csed, today);
    StartChildcareLog(db, CaseKind::Gyed, today);
    transaction.commit();

    DosImportResult result;
    result.outcome = Outcome::Imported;
    result.severity = Severity::Information;
    result.cases = int(content.cases.size());
    result.deletions = int(content.deletions.size());
    return result;
}

} // namespace dornave::store
