// check|amounts csed|gyed: the full record check and the amount checks of stored CSED and GYED/ÖFD
// records, each record loaded as the entry form loads it for modification.
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "domain/childcare/AmountChecks.h"
#include "domain/childcare/EntryFieldRules.h"
#include "domain/childcare/RecordCheck.h"
#include "store/CaseRepository.h"
#include "store/ChildcareRecords.h"
#include "store/Database.h"
#include "store/StoreError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace dornave::cli {

namespace {

namespace dc = domain::childcare;

// ev, negyed and sorszam are filled only when all is false; ParseTarget leaves them at their
// defaults for --all.
struct Target {
    dc::ChildcareKind kind;
    bool all = false;
    QString ev, negyed;
    int sorszam = 0;
};

// Takes a kind with --all, or a kind with year, quarter and serial; anything else gives nothing,
// which Run answers with the usage line.
std::optional<Target> ParseTarget(const QStringList& args) {
    if (args.isEmpty())
        return std::nullopt;
    Target target;
    if (args.first() == QLatin1String("csed"))
        target.kind = dc::ChildcareKind::Csed;
    else if (args.first() == QLatin1String("gyed"))
        target.kind = dc::ChildcareKind::Gyed;
    else
        return std::nullopt;
    if (args.size() == 2 && args.at(1) == QLatin1String("--all")) {
        target.all = true;
        return target;
    }
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression quarter(QStringLiteral("^[1-4]$"));
    // Nine digits at most, so the largest serial, 999999999, fits an int and toInt() below cannot
    // overflow. Leading zeros are accepted: 000012 becomes 12.
    static const QRegularExpression serial(QStringLiteral("^\\d{1,9}$"));
    if (args.size() != 4 || !year.match(args.at(1)).hasMatch() ||
        !quarter.match(args.at(2)).hasMatch() || !serial.match(args.at(3)).hasMatch())
        return std::nullopt;
    target.ev = args.at(1);
    target.negyed = args.at(2);
    target.sorszam = args.at(3).toInt();
    return target;
}

// One JSON value as compact text.
QString Json(const QJsonValue& value) {
    // QJsonDocument takes only an array or an object at its top, so the value is wrapped in an
    // array and the two brackets are cut off again: ["a"] becomes "a".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QJsonArray Strings(const std::vector<std::string>& texts) {
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(QString::fromStdString(text));
    return array;
}

// A JSON object whose members keep the order they were added in.
class JsonObject {
public:
    JsonObject& add(const QString& key, const QJsonValue& value) {
        return addRaw(key, Json(value));
    }
    // Takes json as it stands, so it must already be valid JSON text, such as a nested object from
    // VerdictJson; add() makes its text with Json(). A key added twice appears twice.
    JsonObject& addRaw(const QString& key, const QString& json) {
        members_ << Json(key) + u':' + json;
        return *this;
    }
    QString text() const { return u'{' + members_.join(u',') + u'}'; }

private:
    QStringList members_;
};

QString VerdictJson(const dc::FieldOutcome& outcome) {
    const std::string_view name = dc::VerdictName(outcome.verdict);
    // The length goes along because a string_view need not end in a null character.
    return JsonObject()
        .add(QStringLiteral("verdict"), QString::fromUtf8(name.data(), qsizetype(name.size())))
        .add(QStringLiteral("messages"), Strings(outcome.messages))
        .text();
}

// What a command reports of one record; false when the record did not pass.
using Report = std::function<bool(const dc::ChildcareRecord&, JsonObject&)>;

bool ReportCheck(const dc::ChildcareRecord& rec, JsonObject& json) {
    const dc::RecordCheckResult result = dc::CheckChildcareRecord(rec);
    json.add(QStringLiteral("storable"), result.storable())
        .add(QStringLiteral("lines"), Strings(result.lines))
        .add(QStringLiteral("yellow"), Strings(result.yellow));
    // Only storable() decides the result; the yellow texts are reported without a say of their own
    // here.
    return result.storable();
}

// As leaving the amount fields would; a question counts as passed, for the user may go on.
bool ReportAmounts(const dc::ChildcareRecord& rec, JsonObject& json) {
    const dc::FieldOutcome whole = dc::OutcomeOf(dc::CheckWholePeriodAmount(rec));
    json.addRaw(QStringLiteral("teljossz"), VerdictJson(whole));
    bool passed = !whole.refused();
    // The quarter amount is checked for years before 2009 only. A 2008 record fails if either
    // amount is refused; from 2009 on osszeg is written as null, so the member is always there,
    // and teljossz decides alone.
    if (rec.period.year < 2009) {
        const dc::FieldOutcome quarter = dc::OutcomeOf(dc::CheckQuarterAmount(rec));
        json.addRaw(QStringLiteral("osszeg"), VerdictJson(quarter));
        passed = passed && !quarter.refused();
    } else {
        json.add(QStringLiteral("osszeg"), QJsonValue::Null);
    }
    return passed;
}

// Compares year and quarter as text and the serial as a number, so 2008/2/10 comes after 2008/2/9
// and before 2008/3/1; as text, 10 would come before 9.
bool InKeyOrder(const store::Row& a, const store::Row& b) {
    const auto key = [](const store::Row& row) {
        return std::make_tuple(row.value("ev").toString(), row.value("negyed").toString(),
                               row.value("sorszam").toLongLong());
    };
    return key(a) < key(b);
}

// The common body of both commands: it parses the arguments before opening the database, then
// reports either one record or all of them. `command` only fills the usage line.
int Run(CliContext& ctx, const char* command, const Report& report) {
    const std::optional<Target> target = ParseTarget(ctx.args);
    if (!target) {
        ctx.err << "Használat: dornave-cli [--db FÁJL] " << command
                << " csed|gyed (ÉV NEGYEDÉV SORSZÁM | --all)\n";
        return kUsage;
    }
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    try {
        store::CaseRepository cases(db, store::CaseKindOf(target->kind));
        if (!target->all) {
            const QList<store::Row> rows = cases.find(target->ev, target->negyed, target->sorszam);
            if (rows.isEmpty()) {
                ctx.err << "Nincs ilyen tétel!\n";
                return kRefused;
            }
            JsonObject json;
            const bool passed =
                report(store::LoadChildcareRecord(rows.first(), target->kind), json);
            ctx.out << json.text() << '\n';
            return passed ? kSuccess : kRefused;
        }
        QList<store::Row> rows = cases.all();
        // Records with equal keys keep the order in which all() gave them.
        std::stable_sort(rows.begin(), rows.end(), InKeyOrder);
        bool allPassed = true;
        for (const store::Row& row : rows) {
            JsonObject json;
            json.add(QStringLiteral("ev"), row.value("ev").toString())
                .add(QStringLiteral("negyed"), row.value("negyed").toString())
                .add(QStringLiteral("sorszam"), row.value("sorszam").toLongLong());
            // report stands left of && so that it runs for each record even after one has failed;
            // the other way round, later lines would carry only their key.
            allPassed = report(store::LoadChildcareRecord(row, target->kind), json) && allPassed;
            ctx.out << json.text() << '\n';
        }
        // A kind without records counts as passed, as allPassed starts true.
        return allPassed ? kSuccess : kRefused;
    } catch (const store::StoreError& e) {
        ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
}

} // namespace

int CmdCheckChildcare(CliContext& ctx) {
    return Run(ctx, "check", ReportCheck);
}

int CmdAmountsChildcare(CliContext& ctx) {
    return Run(ctx, "amounts", ReportAmounts);
}

} // namespace dornave::cli
