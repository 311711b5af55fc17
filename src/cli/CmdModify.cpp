/*
 * Searches for one stored case, deletes it, or makes a correction entry for it. The three commands
 * take the same four arguments, and WithTarget turns them into a Target, opens the database and
 * hands both to the command's own lambda. Delete and correct repeat the search first and act on
 * the key it returns, so no result of an earlier search command is needed. Both also insist on
 * their answer option, because nobody is there to be asked.
 */
#include "cli/CaseArgs.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Messages.h"
#include "store/Corrections.h"
#include "store/Database.h"
#include "store/QtText.h"
#include "store/StoreError.h"

#include <QJsonArray>

#include <optional>

namespace dornave::cli {

namespace {

using domain::CaseKind;
using domain::correction::Action;
using domain::correction::Message;

const QCommandLineOption kYes(QStringLiteral("yes"),
                              QStringLiteral("A törlés kérdésére Igen a válasz."));
const QCommandLineOption kNo(QStringLiteral("no"),
                             QStringLiteral("A korrekció kérdésére Nem a válasz: csak a törlő "
                                            "rekord készül."));

// A record the window offers for a change in place has no correction entry to make.
const QString kNotForCorrection = QStringLiteral("A tétel módosítható, korrekció nem készül róla.");

struct Target {
    CaseKind kind;
    domain::RecordKey key;
    store::SearchFields fields;
};

// Returns nothing for a wrong number of arguments, an unknown kind or a key that cannot be read;
// WithTarget answers all three with the usage text.
std::optional<Target> Parse(const CliContext& ctx) {
    // The count comes first because the lines below index the arguments up to 3 without a further
    // check.
    if (ctx.args.size() != 4)
        return std::nullopt;
    const auto kind = CaseKindNamed(ctx.args[0]);
    const auto key = ParseKey(ctx.args.mid(1));
    if (!kind || !key)
        return std::nullopt;
    // The three texts travel beside the parsed key exactly as they were typed, since SearchRecord
    // is given texts.
    return Target{*kind, *key, {ctx.args[1], ctx.args[2], ctx.args[3]}};
}

QString MessageLine(const Message& message) {
    const QString caption = ToQString(domain::CaptionText(message.caption));
    QString text = ToQString(message.text);
    // A message can span several lines in a window; here each line feed becomes a blank so that
    // one message stays one line of output, or one element of the JSON array.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
}

void Print(CliContext& ctx, const Message& message) {
    ctx.out << MessageLine(message) << '\n';
}

// Opens the database and runs `work` on the target; a store failure is printed as the windows
// show it.
template <typename Work> int WithTarget(CliContext& ctx, bool answered, Work work) {
    const std::optional<Target> target = Parse(ctx);
    // A missing --yes or --no ends here with the usage text, before the database is opened, so
    // nothing can have been changed.
    if (!target || !answered)
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::AsWindow,
                        [&](store::Database& db) { return work(db, *target); });
}

// The search as the action buttons need it: the refusal is printed and nothing returned.
std::optional<store::SearchResult> Found(CliContext& ctx, store::Database& db,
                                         const Target& target) {
    store::SearchResult found = store::SearchRecord(db, target.kind, target.fields);
    // A refusal goes out as plain text here, whereas RunSearch puts it into its JSON and therefore
    // calls SearchRecord itself.
    if (found.refusal) {
        Print(ctx, *found.refusal);
        return std::nullopt;
    }
    return found;
}

// Button1Click against the kind's open period.
int RunSearch(CliContext& ctx) {
    return WithTarget(ctx, true, [&](store::Database& db, const Target& target) {
        const store::SearchResult found = store::SearchRecord(db, target.kind, target.fields);
        QJsonArray messages;
        // Without a refusal the array stays empty, but the "messages" member is still written.
        if (found.refusal)
            messages.append(MessageLine(*found.refusal));
        JsonObject json;
        // The action is a JSON null when no record was found, so a reader can rely on the member
        // being there.
        json.add(QStringLiteral("action"),
                 found.found() ? QJsonValue(ToQString(ActionCaption(found.action))) : QJsonValue())
            .add(QStringLiteral("messages"), messages);
        ctx.out << json.text() << '\n';
        // The JSON line is printed in both cases; only the exit code tells a script whether the
        // record was found.
        return found.found() ? kSuccess : kRefused;
    });
}

// "Törlés" with its question answered Yes.
int RunDelete(CliContext& ctx) {
    return WithTarget(ctx, ctx.options.isSet(kYes), [&](store::Database& db, const Target& target) {
        const auto found = Found(ctx, db, target);
        if (!found)
            return kRefused;
        // DeleteRecord returns a message when it refuses and nothing when it succeeded, so an
        // empty result leads to kSuccess.
        if (const auto refusal = store::DeleteRecord(db, target.kind, found->key)) {
            Print(ctx, *refusal);
            return kRefused;
        }
        return kSuccess;
    });
}

// "Korrekció" with its question answered No: the correction entry alone.
int RunCorrect(CliContext& ctx) {
    return WithTarget(ctx, ctx.options.isSet(kNo), [&](store::Database& db, const Target& target) {
        const auto found = Found(ctx, db, target);
        if (!found)
            return kRefused;
        // The search also tells which action the record allows. This test must stay ahead of
        // MakeCorrectionEntry, so that a record open to a change in place gets no correction
        // entry.
        if (found->action != Action::Correction) {
            ctx.out << kNotForCorrection << '\n';
            return kRefused;
        }
        if (const auto refusal = store::MakeCorrectionEntry(db, target.kind, found->key)) {
            Print(ctx, *refusal);
            return kRefused;
        }
        return kSuccess;
    });
}

} // namespace

// A const object at namespace scope is private to its source file unless an extern declaration
// comes first, so Commands.h has to be included here for the linker to find the command.
const Command kSearchCommand{
    QStringLiteral("search"),
    QStringLiteral("search incapacity|csed|gyed ÉV NEGYEDÉV SORSZÁM"),
    QStringLiteral("Megkeresi a tételt, mint a módosító ablak \"Keres\" gombja (JSON)."),
    {},
    RunSearch,
};

// Objects of one source file are initialised in the order of their definitions, so kYes has to
// stay above this command.
const Command kDeleteCommand{
    QStringLiteral("delete"),
    QStringLiteral("delete incapacity|csed|gyed ÉV NEGYEDÉV SORSZÁM --yes"),
    QStringLiteral("Törli a megtalált tételt (előtte mentés), és átszámozza az év tételeit."),
    {kYes},
    RunDelete,
};

const Command kCorrectCommand{
    QStringLiteral("correct"),
    QStringLiteral("correct incapacity|csed|gyed ÉV NEGYEDÉV SORSZÁM --no"),
    QStringLiteral("Korrekciót rögzít a megtalált, korábban jelentett tételről (csak törlő "
                   "rekord)."),
    {kNo},
    RunCorrect,
};

} // namespace dornave::cli
