/*
 * Opens the data store for a command, runs the command's work on it and turns a StoreError into a
 * message and an exit status. A failure to open goes to ctx.err as plain text; FailureShown
 * governs the failures met after that. The checked-aside path starts the work while the password
 * check is pending and keeps its lines in HeldOutput until the check has passed.
 */
#include "cli/CliDatabase.h"

#include "cli/Messages.h"
#include "store/Database.h"
#include "store/StoreError.h"

#include <algorithm>
#include <optional>

namespace dornave::cli {

store::StoreSettings SettingsFor(const CliContext& ctx) {
    store::StoreSettings settings = store::StoreSettings::Load();
    if (!ctx.dbPath.isEmpty())
        settings.dbPath = ctx.dbPath;
    return settings;
}

int ExitCodeFor(const store::StoreError& error) {
    return ExitCodeFor(error.reason());
}

int ExitCodeFor(store::StoreError::Reason reason) {
    switch (reason) {
    case store::StoreError::Reason::Missing:
    case store::StoreError::Reason::NotADatabase:
    case store::StoreError::Reason::Damaged:
        return kUsage;
    default:
        return kRefused;
    }
}

std::optional<int> OpenDatabase(CliContext& ctx, store::Database& db) {
    const store::StoreSettings settings = SettingsFor(ctx);
    try {
        db.open(settings.dbPath, settings.password);
    } catch (const store::StoreError& e) {
        ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
    return std::nullopt;
}

namespace {

int ShowFailure(CliContext& ctx, FailureShown shown, const store::StoreError& e) {
    if (shown == FailureShown::AsWindow)
        PrintMessage(ctx, domain::Caption::Hiba, e.message());
    else
        ctx.err << e.message() << '\n';
    return ExitCodeFor(e);
}

// Bytes held at most before the writer waits for the password check.
constexpr qsizetype kMostHeld = 4 << 20;
constexpr qsizetype kSlice = 1 << 16;

} // namespace

int WithDatabase(CliContext& ctx, FailureShown shown,
                 const std::function<int(store::Database& db)>& work) {
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    try {
        return work(db);
    } catch (const store::StoreError& e) {
        return ShowFailure(ctx, shown, e);
    }
}

void HeldOutput::line(const QString& text) {
    // A UTF-16 unit takes at most three bytes in UTF-8, so the size is bounded without converting
    // first: a line of 1000 units counts as 3000 and forces the release once more than 4191304
    // bytes are held.
    if (!released_ && (held_.size() + text.size() * 3 > kMostHeld || password_.decided()))
        release();
    if (released_) {
        out_ << text << '\n';
        return;
    }
    if (held_.isEmpty())
        held_.reserve(kMostHeld);
    held_ += text.toUtf8();
    held_ += '\n';
}

void HeldOutput::release() {
    if (released_)
        return;
    // Comes before the first write to out_: if it throws, nothing has been shown and released_ is
    // still false, so a later call asks again.
    password_.require();
    // In slices of whole lines: one text of the whole would cost its size twice over again.
    for (qsizetype at = 0; at < held_.size();) {
        // The search starts at the slice's last byte, so from 0 it begins at index 65535, and a
        // line feed at 65600 gives end 65601. Cutting after a line feed also never splits a UTF-8
        // sequence.
        qsizetype end = held_.indexOf('\n', std::min(at + kSlice, held_.size()) - 1) + 1;
        if (end <= at)
            end = held_.size();
        out_ << QString::fromUtf8(held_.constData() + at, end - at);
        at = end;
    }
    held_ = QByteArray();
    released_ = true;
}

int WithDatabaseCheckedAside(CliContext& ctx, FailureShown shown,
                             const std::function<int(store::Database& db, HeldOutput& out)>& work) {
    const store::StoreSettings settings = SettingsFor(ctx);
    store::Database db;
    std::optional<store::PendingPassword> password;
    try {
        password.emplace(db.openCheckingAside(settings.dbPath, settings.password));
    } catch (const store::StoreError& e) {
        ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
    HeldOutput out(ctx.out, *password);
    try {
        const int status = work(db, out);
        // Writes what a short work left in the buffer; a wrong password throws here into the
        // handler below, and status is dropped.
        out.release();
        return status;
    } catch (const store::StoreError& e) {
        // Nothing of the database is shown before the password has passed; then what came
        // before the failure, as it would have without the wait.
        try {
            out.release();
        } catch (const store::StoreError& wrong) {
            return ShowFailure(ctx, shown, wrong);
        }
        return ShowFailure(ctx, shown, e);
    } catch (...) {
        // Any other exception goes on to the caller only once the check has passed; a failed check
        // throws from require() in its place.
        password->require();
        throw;
    }
}

} // namespace dornave::cli
