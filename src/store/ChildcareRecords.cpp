#include "store/ChildcareRecords.h"

#include "domain/childcare/CalculationModeExit.h"
#include "domain/childcare/CaseDates.h"
#include "domain/childcare/DailyBases.h"
#include "domain/childcare/RecordCheck.h"
#include "domain/common/DateText.h"
#include "store/CaseRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QDate>

namespace dornave::store {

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

std::string Text(const Row& row, const QString& column) {
    return row.value(column).toString().toStdString();
}

std::string DateTextOf(const Row& row, const QString& column) {
    const QDate date = QDate::fromString(row.value(column).toString(), Qt::ISODate);
    if (!date.isValid())
        return domain::DateText(std::nullopt);
    using namespace std::chrono;
    return domain::DateText(
        domain::Date{year{date.year()}, month{unsigned(date.month())}, day{unsigned(date.day())}});
}

std::string DailyBaseOf(const Row& row, const QString& column) {
    const QVariant stored = row.value(column);
    if (stored.isNull())
        return domain::childcare::kZeroDailyBase;
    return domain::childcare::ShownDailyBase(stored.toString().toStdString());
}

[[noreturn]] void Refuse(const QString& message) {
    throw StoreError(StoreError::Reason::Refused, message);
}

QVariant DateValue(const std::string& text, const QString& column, bool optional) {
    if (domain::childcare::IsBlankDateText(text)) {
        if (optional)
            return QVariant();
        Refuse(QStringLiteral("Hiányzó dátum: %1").arg(column));
    }
    const std::optional<domain::Date> date = domain::childcare::ReadDate(text);
    if (!date)
        Refuse(QStringLiteral("Hibás dátum: %1").arg(column));
    return QDate(int(date->year()), unsigned(date->month()), unsigned(date->day()));
}

QVariant DailyBaseValue(const std::string& shown) {
    const std::optional<std::string> normalised = domain::childcare::NormalizeDailyBase(shown);
    if (!normalised)
        Refuse(QString::fromUtf8(domain::childcare::kDailyBaseStructureError));
    return QString::fromStdString(domain::childcare::StoredDailyBase(*normalised));
}

QVariant OptionalText(const std::string& text) {
    if (text.empty())
        return QVariant();
    return QString::fromStdString(text);
}

QString Str(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

domain::CaseKind CaseKindOf(ChildcareKind kind) {
    return kind == ChildcareKind::Csed ? domain::CaseKind::Csed : domain::CaseKind::Gyed;
}

ChildcareRecord LoadChildcareRecord(const Row& row, ChildcareKind kind) {
    const KindColumns c = ColumnsOf(kind);
    ChildcareRecord rec;
    rec.kind = kind;
    rec.period = {row.value("ev").toInt(), row.value("negyed").toInt()};
    rec.statusz = Text(row, "statusz");
    rec.taj = Text(row, "taj");
    rec.nev = Text(row, "nev");
    rec.szul_dat = DateTextOf(row, "szul_dat");
    rec.nem = Text(row, c.nem);
    bool isCode = false;
    const int code = row.value("bizt_jogv_tip").toString().toInt(&isCode);
    if (isCode)
        rec.bizt_jogv_tip = code;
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
    v["nev"] = OptionalText(rec.nev);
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
    return v;
}

void AppendChildcareRecord(Database& db, const ChildcareRecord& rec, int sorszam) {
    const domain::CaseKind kind = CaseKindOf(rec.kind);
    QVariantMap values = ChildcareColumns(rec);
    values["ev"] = QString::number(rec.period.year);
    values["negyed"] = QString::number(rec.period.quarter);
    values["sorszam"] = sorszam;
    values["floppy"] = QStringLiteral("0");
    Transaction transaction(db);
    CaseRepository(db, kind).append(values);
    PeriodLogRepository(db, kind).RecordStored();
    transaction.commit();
}

int UpdateChildcareRecord(Database& db, const ChildcareRecord& rec, int sorszam) {
    return CaseRepository(db, CaseKindOf(rec.kind))
        .update(QString::number(rec.period.year), QString::number(rec.period.quarter), sorszam,
                ChildcareColumns(rec));
}

} // namespace dornave::store
