#pragma once

#include "cli/Cli.h"
#include "store/StoreError.h"
#include "store/StoreSettings.h"

#include <functional>
#include <optional>

namespace dornave::store {
class Database;
class PendingPassword;
} // namespace dornave::store

namespace dornave::cli {

// The settings of the data store for a command: dornave.ini of the working directory and
// DORNAVE_DB_PASSWORD, with the path of --db over the configured one.
store::StoreSettings SettingsFor(const CliContext& ctx);

// The exit status of a store failure: 2 for a missing, unreadable or damaged database, 1
// otherwise.
int ExitCodeFor(const store::StoreError& error);
int ExitCodeFor(store::StoreError::Reason reason);

// Opens the configured database. On failure the message goes to ctx.err and the exit status is
// returned; nothing on success.
std::optional<int> OpenDatabase(CliContext& ctx, store::Database& db);

// How a command shows a store failure: its text alone on ctx.err, or as the windows show it
// ("HIBA: …").
enum class FailureShown { Plain, AsWindow };

// Opens the configured database and returns what `work` returns on it; a store failure during
// the work is shown and ends the command with its exit status.
int WithDatabase(CliContext& ctx, FailureShown shown,
                 const std::function<int(store::Database& db)>& work);

// A command's output held back until the database's password check has passed. What is held is
// bounded, about the output of the check's time: beyond it the writer waits for the check.
class HeldOutput {
public:
    HeldOutput(QTextStream& out, store::PendingPassword& password)
        : out_(out), password_(password) {}
    // One line, without its line feed.
    void line(const QString& text);
    // Waits for the check and writes what is held; StoreError when the password does not match.
    void release();

private:
    QTextStream& out_;
    store::PendingPassword& password_;
    QByteArray held_; // UTF-8, half the room of the text
    bool released_ = false;
};

// As WithDatabase for a read-only work, with the password checked beside it: the work writes
// through `out`. A wrong password is then the one failure shown, whatever the work met.
int WithDatabaseCheckedAside(CliContext& ctx, FailureShown shown,
                             const std::function<int(store::Database& db, HeldOutput& out)>& work);

} // namespace dornave::cli
