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

namespace dornave::store {

using domain::childcare::CaseKindOf;
using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

// The columns the two tables name differently.
struct KindColumns {
    QString fk, fv, ujra, visszaossz, nem;
};

KindColumns ColumnsOf(ChildcareKind kind) {
    if (kind == ChildcareKind::Csed)
        return {"tgysfk", "tgysfv", "ujra", "visszossz", "Nem"};
    return {"gyedfk", "gyedfv", "gyes", "visszaossz", "nem"};
}

[[noreturn]] void Refuse(const QString& message) {
    throw StoreError(StoreError::Reason::Refused, message);
}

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

QVariant DailyBaseValue(const std::string& shown) {
    const std::optional<QString> stored = StoredDailyBaseOf(shown);
    if (!stored)
        Refuse(ToQString(domain::childcare::kDailyBaseStructureError));
    return *stored;
}

QString Str(const std::string& text) {
    return ToQString(text);
}

std::string Text(const Row& row, const QString& column) {
    return TextOf(row, column);
}

std::string DailyBaseOf(const Row& row, const QString& column) {
    return DailyBaseTextOf(row, column, domain::kZeroDailyBase);
}

} // namespace

ChildcareRecord ChildcareRecordFromRow(const Row& row, ChildcareKind kind) {
    const KindColumns c = ColumnsOf(kind);
    ChildcareRecord rec;
    rec.kind = kind;
    rec.key = KeyOf(row);
    rec.statusz = Text(row, "statusz");
    rec.taj = Text(row, "taj");
    rec.nev = Text(row, "nev");
    rec.szul_dat = DateTextOf(row, "szul_dat");
    // Codes without an item of the form's lists open as no choice, as the form shows them.
    const auto nem = ListCodeOf(row, c.nem, domain::kSexes);
    rec.nem = nem ? std::to_string(*nem) : std::string();
    rec.bizt_jogv_tip =
        ListCodeOf(row, "bizt_jogv_tip", domain::childcare::kChildcareRelationshipTypes);
    rec.jogvisz = Text(row, "jogvisz");
    rec.gyeszul = DateTextOf(row, "gyeszul");
    rec.fk = DateTextOf(row, c.fk);
    rec.fv = DateTextOf(row, c.fv);
    rec.ujra = Text(row, c.ujra);
    rec.vissza = row.value("vissza").toString() == QLatin1String("1");
    rec.napalap = DailyBaseOf(row, "napalap");
    rec.jovtip = Text(row, "jovtip");
    rec.osszeg = row.value("osszeg").toLongLong();
    rec.visszaossz = row.value(c.visszaossz).toLongLong();
    rec.teljossz = row.value("teljossz").toLongLong();
    if (kind == ChildcareKind::Csed) {
        rec.varhszul = DateTextOf(row, "varhszul");
    } else {
        rec.gytaj = Text(row, "gytaj");
        rec.napalap2 = DailyBaseOf(row, "napalap2");
        rec.napalap3 = DailyBaseOf(row, "napalap3");
        rec.extra = Text(row, "EXTRA");
        rec.iker = Text(row, "IKER");
        rec.munkavk = DateTextOf(row, "MUNKAVK");
    }
    rec = domain::childcare::AsOpenedForModification(std::move(rec));
    rec.mode4 = domain::childcare::CalculationModeLimits(rec);
    return rec;
}

QVariantMap ChildcareColumns(const ChildcareRecord& rec) {
    const KindColumns c = ColumnsOf(rec.kind);
    QVariantMap v;
    v["statusz"] = Str(rec.statusz);
    v["taj"] = Str(rec.taj);
    v["nev"] = TextOrNull(rec.nev);
    v[c.nem] = Str(rec.nem);
    v["szul_dat"] = DateValue(rec.szul_dat, "szul_dat", false);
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

std::optional<ChildcareRecord> ChildcareRecords::find(const domain::RecordKey& key) const {
    const QList<Row> rows = CaseRepository(db_, CaseKindOf(kind_)).find(key);
    if (rows.isEmpty())
        return std::nullopt;
    return ChildcareRecordFromRow(rows.first(), kind_);
}

void ChildcareRecords::append(const ChildcareRecord& rec) {
    AppendNewRecord(db_, CaseKindOf(kind_), rec.key, ChildcareColumns(rec));
}

int ChildcareRecords::update(const ChildcareRecord& rec) {
    return CaseRepository(db_, CaseKindOf(kind_))
        .update(rec.key, WithoutKey(ChildcareColumns(rec)));
}

} // namespace dornave::store
