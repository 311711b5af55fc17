#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"
#include "store/RowValues.h"
#include "store/Rows.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dornave::store {

class Database;

// The key's values as the store binds them: `ev` and `negyed` as texts, `sorszam` a number.
QVariantList KeyValues(const domain::RecordKey& key);
// The key's columns of a row.
QVariantMap KeyColumns(const domain::RecordKey& key);
// The key of a stored row; 0 where a value cannot be read.
domain::RecordKey KeyOf(const Row& row);

// A correction entry: the withdrawn record (ev, negyed, sorszam) and the period in which the
// correction was made (k_ev, k_nev).
struct CorrectionEntry {
    QString ev;
    QString negyed;
    int sorszam = 0;
    QString k_floppy = QStringLiteral("0");
    QString k_ev;
    QString k_nev;
};

// The case records of one kind with their correction entries (tetelek/korrekcio,
// tgyes_tetelek/tgyes_korrekcio, gyed_tetelek/gyed_korrekcio). Year and quarter are texts, the
// serial a number. Rows carry dates as ISO text; values written may be QDate.
class CaseRepository {
public:
    CaseRepository(Database& db, domain::CaseKind kind);

    domain::CaseKind kind() const { return kind_; }
    const QString& table() const { return cases_; }
    QStringList columns() const; // the case table's columns in physical order

    // --- case records (tTetelek, tttetelek, tgtetelek) ---
    // Appends a complete row; columns missing from `values` are NULL, unknown names refused.
    void append(const QVariantMap& values);
    QList<Row> find(const domain::RecordKey& key) const;
    QList<Row> findByYearSerial(const QString& ev, int sorszam) const;
    // Sets the named columns of the record(s) with that key; the rows changed.
    int update(const domain::RecordKey& key, const QVariantMap& values);
    int remove(const domain::RecordKey& key);
    QList<Row> all() const; // stored order
    // Every record in key order (stored order among equal keys), handed over one at a time.
    void inKeyOrder(const std::function<void(const RowValues& row)>& each) const;
    int count() const;
    int count(const QString& ev, const QString& negyed) const; // the records of a quarter

    // qFloppy, qtFloppy, qgFloppy: the records of a quarter with the report's column list.
    QList<Row> qFloppy(const QString& ev, const QString& negyed) const;
    // The same rows straight from the engine, handed over one at a time until `each` returns
    // false: a quarter of any size is never held.
    void qFloppy(const QString& ev, const QString& negyed,
                 const std::function<bool(const RowValues& row)>& each) const;
    // The serials that more than one record of a quarter holds as a whole number.
    std::vector<std::int64_t> repeatedSerials(const QString& ev, const QString& negyed) const;
    // qKorr_kiir, qtKorr_kiir, qgKorr_kiir: one record with the deletion record's column list.
    std::optional<Row> qKorr_kiir(const domain::RecordKey& key) const;
    // tajnev, ttajnev, gtajnev: a person's records, newest first (ev, negyed, sorszam, nev,
    // [nem,] szul_dat; the CSED kind has no nem).
    QList<Row> tajnev(const QString& taj) const;

    // qrendez, qtrendez, qgrendez: greatest serial and quarter of a year (null without records).
    struct SerialSpan {
        std::optional<int> s; // max(sorszam)
        std::optional<int> n; // max(negyed)
    };
    SerialSpan qrendez(const QString& ev) const;
    // qrendez2…: the number of records of the year up to and including the quarter.
    int qrendez2(const QString& ev, const QString& negyed) const;
    // qrendez3…: the smallest serial of the year.
    std::optional<int> qrendez3(const QString& ev) const;
    // imp: per year and quarter, the record count `s` and smallest serial `m`, in order.
    QList<Row> imp() const;
    // imp2: per year, the smallest serial `s`, in order.
    QList<Row> imp2() const;

    // floppy2_ok, floppy2t_ok, floppy2g_ok: the quarter's records flagged as reported.
    int floppy2_ok(const QString& ev, const QString& negyed);
    // tetelek_floppy: the quarter's records flagged as not reported.
    int tetelek_floppy(const QString& ev, const QString& negyed);

    // --- correction entries (tKorrekcio, ttkorrekcio, tgkorrekcio) ---
    void appendCorrection(const CorrectionEntry& entry);
    QList<Row> corrections() const; // stored order
    // qKorrekcio, qtKorrekcio, qgKorrekcio: the entries made in a period, in stored order.
    QList<Row> qKorrekcio(const QString& k_ev, const QString& k_nev) const;
    // The records withdrawn by the entries made in a period, with the report's column list, in
    // the entries' stored order: one select for a whole quarterly file. An entry whose record is
    // gone is left out.
    QList<Row> withdrawnRecords(const QString& k_ev, const QString& k_nev) const;
    // The same rows straight from the engine, as qFloppy's, and their number.
    void withdrawnRecords(const QString& k_ev, const QString& k_nev,
                          const std::function<bool(const RowValues& row)>& each) const;
    int withdrawnCount(const QString& k_ev, const QString& k_nev) const;
    // The number of entries made in a period.
    int correctionCount(const QString& k_ev, const QString& k_nev) const;
    // qKorr_uj, qtKorr_uj, qgKorr_uj: the number of entries of one record.
    int qKorr_uj(const domain::RecordKey& key) const;
    // floppy_ok, floppyt_ok, floppyg_ok: entries whose own `ev` is the year and whose `k_nev` is
    // the quarter flagged as reported (the entry's `ev`, not `k_ev`, as the report run has it).
    int floppy_ok(const QString& ev, const QString& negyed);
    // The entries made in a period (`k_ev`, `k_nev`) flagged as reported: the entries whose
    // deletion records that period's file carries.
    int flagReportedCorrections(const QString& k_ev, const QString& k_nev);
    // korr_floppy: the same entries as floppy_ok flagged as not reported.
    int korr_floppy(const QString& ev, const QString& negyed);
    // The entries made in a period (`k_ev`, `k_nev`) flagged as not reported, the counterpart of
    // flagReportedCorrections.
    int flagUnreportedCorrections(const QString& k_ev, const QString& k_nev);

    // listahoz, listahozt, listahozg: the stored list query (korrekcios, tgyes_lek, gyed_lek).
    QList<Row> list() const;

private:
    QString quarterSelect() const;
    bool hasUniqueKey() const;
    QString withdrawnSelect(const QString& columns) const;
    QString withdrawnRowsSelect() const;
    QList<Row> select(const QString& sql, const QVariantList& values = {}) const;

    Database& db_;
    domain::CaseKind kind_;
    QString cases_, corrections_, list_;
};

} // namespace dornave::store
