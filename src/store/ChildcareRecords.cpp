/*
 * Translates childcare records between their table rows and the form the entry screen works with,
 * for two kinds whose tables name some columns differently. Reading resolves the column positions
 * once for a query, converts each value to its shown text or code, and then lets the domain
 * functions finish the record. Writing goes the other way into a map of column values, throwing
 * StoreError for a date or daily base that cannot be stored. The find, append and update calls
 * join these conversions to the case table of the kind, so both directions have to agree on every
 * column's stored form.
 */
#include "store/ChildcareRecords.h"

#include "domain/childcare/CalculationModeExit.h"
#include "domain/childcare/CaseDates.h"
#include "domain/childcare/ChildcareCodes.h"
#include "domain/childcare/DailyBases.h"
#include "domain/childcare/RecordCheck.h"
#include "domain/common/DateText.h"
#include "store/CaseRepository.h"
#include "store/QtText.h"
#include "store/RecordColumns.h"
#include "store/StoreError.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace dornave::store {

using domain::childcare::CaseKindOf;
using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

// The columns the two tables name differently.
struct KindColumns {
    const char *fk, *fv, *ujra, *visszaossz, *nem;
};

// Reading and writing both take the differing names from here, so a renamed column needs changing
// in one place. Letter case differs too: "Nem" against "nem".
KindColumns ColumnsOf(ChildcareKind kind) {
    if (kind == ChildcareKind::Csed)
        return {"tgysfk", "tgysfv", "ujra", "visszossz", "Nem"};
    return {"gyedfk", "gyedfv", "gyes", "visszaossz", "nem"};
}

[[noreturn]] void Refuse(const QString& message) {
    throw StoreError(StoreError::Reason::Refused, message);
}

// Blank text becomes a null QVariant for an optional column and a refusal for a required one. Text
// that is filled in but is no date is refused in both cases, so a typing error is not stored as a
// missing date.
QVariant DateValue(const std::string& text, const QString& column, bool optional) {
    if (domain::IsBlankDateText(text)) {
        if (optional)
            return QVariant();
        Refuse(QStringLiteral("Hiányzó dátum: %1").arg(column));
    }
    const std::optional<QDate> date = DateOf(text);
    if (!date)
        Refuse(QStringLiteral("Hibás dátum: %1").arg(column));
    return *date;
}

// The stored form is text, not a floating-point number, so the digits are kept as entered.
QVariant DailyBaseValue(const std::string& shown) {
    const std::optional<QString> stored = StoredDailyBaseOf(shown);
    if (!stored)
        Refuse(ToQString(domain::childcare::kDailyBaseStructureError));
    return *stored;
}

QString Str(const std::string& text) {
    return ToQString(text);
}

// The columns a record is read from; the ones the two tables name differently by their CSED
// names, or by their role (`fk`, `fv`).
constexpr const char* kColumns[] = {
    "ev",     "negyed",        "sorszam",  "statusz", "taj",       "nev",      "szul_dat",
    "Nem",    "bizt_jogv_tip", "jogvisz",  "gyeszul", "fk",        "fv",       "ujra",
    "vissza", "napalap",       "jovtip",   "osszeg",  "visszossz", "teljossz", "varhszul",
    "gytaj",  "napalap2",      "napalap3", "EXTRA",   "IKER",      "MUNKAVK"};

// Being consteval, the name is looked up while compiling; reading a row costs an array index and
// no search by name.
consteval int C(std::string_view name) {
    return ColumnIndex(kColumns, name);
}

// Replaces names but keeps their places in kColumns, so C("fk") is the same index for both kinds
// and leads to tgysfk for CSED and gyedfk for the other. The array therefore has to keep the order
// of kColumns.
std::array<const char*, std::size(kColumns)> NamesOf(ChildcareKind kind) {
    std::array<const char*, std::size(kColumns)> names;
    std::copy(std::begin(kColumns), std::end(kColumns), names.begin());
    const KindColumns c = ColumnsOf(kind);
    names[C("Nem")] = c.nem;
    names[C("fk")] = c.fk;
    names[C("fv")] = c.fv;
    names[C("ujra")] = c.ujra;
    names[C("visszossz")] = c.visszaossz;
    return names;
}

} // namespace

// The positions are taken from the query's own columns, so the reader is valid for rows of that
// query or of one with the same column layout.
ChildcareRowReader::ChildcareRowReader(const RowValues& columns, ChildcareKind kind)
    : kind_(kind), at_(columns, NamesOf(kind)) {
}

ChildcareRecord ChildcareRowReader::operator()(const RowValues& row) const {
    const MappedRow v(at_, row);
    const auto date = [&](int column) { return DateTextOf(v.text(column)); };
    // A null daily base opens as the zero value, not as empty text.
    const auto dailyBase = [&](int column) {
        return v.isNull(column) ? domain::kZeroDailyBase : DailyBaseTextOf(v.text(column));
    };
    ChildcareRecord rec;
    rec.kind = kind_;
    // Year and quarter are stored as texts and the serial as a number, hence the two ways of
    // reading.
    rec.key = {v.textAsInt(C("ev")), v.textAsInt(C("negyed")), int(v.integer(C("sorszam")))};
    rec.statusz = v.text(C("statusz"));
    rec.taj = v.text(C("taj"));
    rec.nev = v.text(C("nev"));
    rec.szul_dat = date(C("szul_dat"));
    // Codes without an item of the form's lists open as no choice, as the form shows them.
    const auto nem = ListCodeOf(v.text(C("Nem")), domain::kSexes);
    // The code goes through the list first, so what is kept is the number's plain text, or an
    // empty string for no choice.
    rec.nem = nem ? std::to_string(*nem) : std::string();
    rec.bizt_jogv_tip =
        ListCodeOf(v.text(C("bizt_jogv_tip")), domain::childcare::kChildcareRelationshipTypes);
    rec.jogvisz = v.text(C("jogvisz"));
    rec.gyeszul = date(C("gyeszul"));
    rec.fk = date(C("fk"));
    rec.fv = date(C("fv"));
    rec.ujra = v.text(C("ujra"));
    // Only "1" means yes; "2", an empty text or null all read as no. ChildcareColumns writes "1"
    // or "2".
    rec.vissza = v.text(C("vissza")) == "1";
    rec.napalap = dailyBase(C("napalap"));
    rec.jovtip = v.text(C("jovtip"));
    rec.osszeg = v.integer(C("osszeg"));
    rec.visszaossz = v.integer(C("visszossz"));
    rec.teljossz = v.integer(C("teljossz"));
    // These columns belong to one kind each. The fields of the other kind keep their default
    // values and must not be relied on.
    if (kind_ == ChildcareKind::Csed) {
        rec.varhszul = date(C("varhszul"));
    } else {
        rec.gytaj = v.text(C("gytaj"));
        rec.napalap2 = dailyBase(C("napalap2"));
        rec.napalap3 = dailyBase(C("napalap3"));
        rec.extra = v.text(C("EXTRA"));
        rec.iker = v.text(C("IKER"));
        rec.munkavk = date(C("MUNKAVK"));
    }
    // Has to come before the limits, which are worked out from the record as this call leaves it.
    rec = domain::childcare::AsOpenedForModification(std::move(rec));
    rec.mode4 = domain::childcare::CalculationModeLimits(rec);
    return rec;
}

// For a single row the same object serves as the description of the columns and as the values. For
// many rows, keep one ChildcareRowReader instead, as this looks up the columns on each call.
ChildcareRecord ChildcareRecordFromRow(const Row& row, ChildcareKind kind) {
    const RecordValues values(row);
    return ChildcareRowReader(values, kind)(values);
}

// Builds the row in memory and touches no table, so a StoreError from a bad date or daily base
// comes before anything is written. `floppy` is left out on purpose: an update through this map
// cannot change whether a record counts as reported.
QVariantMap ChildcareColumns(const ChildcareRecord& rec) {
    const KindColumns c = ColumnsOf(rec.kind);
    QVariantMap v;
    v["statusz"] = Str(rec.statusz);
    v["taj"] = Str(rec.taj);
    v["nev"] = TextOrNull(rec.nev);
    v[c.nem] = Str(rec.nem);
    v["szul_dat"] = DateValue(rec.szul_dat, "szul_dat", false);
    // No choice is stored as an empty text, not as null.
    v["bizt_jogv_tip"] = rec.bizt_jogv_tip ? QString::number(*rec.bizt_jogv_tip) : QString("");
    v["jogvisz"] = Str(rec.jogvisz);
    v["gyeszul"] = DateValue(rec.gyeszul, "gyeszul", true);
    v[c.fk] = DateValue(rec.fk, c.fk, false);
    v[c.fv] = DateValue(rec.fv, c.fv, true);
    v[c.ujra] = Str(rec.ujra);
    v["vissza"] = rec.vissza ? QStringLiteral("1") : QStringLiteral("2");
    v["napalap"] = DailyBaseValue(rec.napalap);
    v["jovtip"] = Str(rec.jovtip);
    v["osszeg"] = qlonglong(rec.osszeg);
    v[c.visszaossz] = qlonglong(rec.visszaossz);
    v["teljossz"] = qlonglong(rec.teljossz);
    if (rec.kind == ChildcareKind::Csed) {
        v["varhszul"] = DateValue(rec.varhszul, "varhszul", true);
    } else {
        v["gytaj"] = Str(rec.gytaj);
        v["napalap2"] = DailyBaseValue(rec.napalap2);
        v["napalap3"] = DailyBaseValue(rec.napalap3);
        v["EXTRA"] = Str(rec.extra);
        v["IKER"] = Str(rec.iker);
        v["MUNKAVK"] = DateValue(rec.munkavk, "MUNKAVK", true);
    }
    v.insert(KeyColumns(rec.key));
    return v;
}

// Should several rows share the key, the first one found is returned; there is no sign of the
// others.
std::optional<ChildcareRecord> ChildcareRecords::find(const domain::RecordKey& key) const {
    const QList<Row> rows = CaseRepository(db_, CaseKindOf(kind_)).find(key);
    if (rows.isEmpty())
        return std::nullopt;
    return ChildcareRecordFromRow(rows.first(), kind_);
}

// The columns are evaluated before AppendNewRecord runs, so a record that cannot be stored leaves
// both the table and the log untouched.
void ChildcareRecords::append(const ChildcareRecord& rec) {
    AppendNewRecord(db_, CaseKindOf(kind_), rec.key, ChildcareColumns(rec));
}

// The key serves to find the row and is taken out of the values to set, so a record cannot be
// moved to another key this way. Returns 0 when no row has the key.
int ChildcareRecords::update(const ChildcareRecord& rec) {
    return CaseRepository(db_, CaseKindOf(kind_))
        .update(rec.key, WithoutKey(ChildcareColumns(rec)));
}

} // namespace dornave::store
