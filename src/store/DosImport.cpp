#include "store/DosImport.h"

#include "domain/lists/DosExport.h"
#include "store/Backup.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/Transaction.h"

#include <QFile>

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

const QString kReported = QStringLiteral("1");

QVariant Text(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QVariant Text(const std::optional<std::string>& s) {
    return s ? Text(*s) : QVariant();
}

QVariant Iso(const domain::Date& d) {
    return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

QVariant Iso(const std::optional<domain::Date>& d) {
    return d ? Iso(*d) : QVariant();
}

QVariantList CaseValues(const DosCase& c) {
    return {Text(c.ev),         Text(c.negyed),
            c.sorszam,          Text(c.taj),
            Text(c.nev),        Text(c.nem),
            Iso(c.szul_dat),    Text(c.bizt_jogv_tip),
            Text(c.feor_kod),   Text(c.ker_kat),
            Iso(c.ker_kezd),    Iso(c.ker_veg),
            c.betegszab,        c.hatvan,
            c.hetven,           c.korhazi,
            c.baleseti,         qlonglong(c.szamf_ossz),
            Text(c.akt_passz),  Text(c.tap_jel),
            Text(c.gy_taj),     Iso(c.gy_szul_dat),
            Text(c.egyeb_jogv), Text(c.tap_alap),
            Text(c.ell_tip),    qlonglong(c.tp_osszeg),
            kReported,          c.passz_nap};
}

QVariantList DeletionValues(const DosDeletion& d) {
    // The serial as the other correction entries hold it: "7", not "00007".
    return {Text(d.ev), Text(d.negyed), QString::number(d.sorszam),
            kReported,  Text(d.k_ev),   Text(d.k_nev)};
}

DosImportResult Refusal(Outcome outcome, Severity severity, const QString& message) {
    DosImportResult r;
    r.outcome = outcome;
    r.severity = severity;
    r.message = message;
    return r;
}

// Every line in one prepared statement per table.
void WriteLines(Database& db, const DosExport& file, const DosImportProgress& progress) {
    QSqlQuery cases = db.prepare(QStringLiteral(
        "INSERT INTO tetelek (ev, negyed, sorszam, taj, nev, nem, szul_dat, bizt_jogv_tip, "
        "feor_kod, ker_kat, ker_kezd, ker_veg, betegszab, hatvan, hetven, korhazi, baleseti, "
        "szamf_ossz, akt_passz, tap_jel, gy_taj, gy_szul_dat, egyeb_jogv, tap_alap, ell_tip, "
        "tp_osszeg, floppy, passz_nap) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery deletions = db.prepare(QStringLiteral(
        "INSERT INTO korrekcio (ev, negyed, sorszam, k_floppy, k_ev, k_nev) VALUES (?, ?, ?, ?, "
        "?, ?)"));
    const int total = int(file.cases.size() + file.deletions.size());
    int done = 0;
    const auto step = [&] {
        if (progress && (++done % 1000 == 0 || done == total))
            progress(done, total);
    };
    for (const DosCase& c : file.cases) {
        Database::run(cases, CaseValues(c));
        step();
    }
    for (const DosDeletion& d : file.deletions) {
        Database::run(deletions, DeletionValues(d));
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
    int last = years.first().value(QStringLiteral("s")).toInt() - 1;
    QString year = groups.first().value(QStringLiteral("ev")).toString();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const Row& g = groups[i];
        const QString ev = g.value(QStringLiteral("ev")).toString();
        const int count = g.value(QStringLiteral("s")).toInt();
        last = ev == year ? last + count : count;
        year = ev;
        log.Append(PeriodLogRow{ev.toStdString(), g.value(QStringLiteral("negyed")).toInt(), last,
                                i + 1 < groups.size() ? 1 : 0});
    }
    const auto open = log.qkontroll();
    const QString ev = QString::fromStdString(open->ev);
    const QString negyed = QString::number(open->negyed);
    cases.tetelek_floppy(ev, negyed);
    cases.flagUnreportedCorrections(ev, negyed);
}

// A log the user has set up already stays as it is.
void StartChildcareLog(Database& db, CaseKind kind, const QDate& today) {
    PeriodLogRepository log(db, kind);
    if (log.rowCount() == 0)
        log.Append(PeriodLogRow{QString::number(today.year()).toStdString(),
                                (today.month() + 2) / 3, 0, 0});
}

} // namespace

DosImportResult ImportDosExport(Database& db, const QString& path, const QDate& today,
                                const DosImportProgress& progress) {
    if (CaseRepository(db, CaseKind::Incapacity).count() > 0 ||
        PeriodLogRepository(db, CaseKind::Incapacity).rowCount() > 0)
        return Refusal(Outcome::NotEmpty, Severity::Information, kOnlyIntoEmpty);
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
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

    MakeBackup(db, QStringLiteral("dos_import"));
    Transaction transaction(db);
    WriteLines(db, content, progress);
    RebuildIncapacityLog(db);
    MasterDataRepository master(db);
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
