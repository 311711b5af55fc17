#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace dornave::cli {

enum ExitCode { kSuccess = 0, kRefused = 1, kUsage = 2 };

struct CliContext;

// One command of dornave-cli. A command is one source file that defines its `Command` and one
// line in Commands.def; parsing, --help and wrong usage are the same for every command.
struct Command {
    QString name;
    // What follows "dornave-cli [--db FÁJL] " in the command's usage line.
    QString synopsis;
    // What the command does, for --help.
    QString summary;
    // The command's options besides --help; its positional arguments are its own to check.
    QList<QCommandLineOption> options;
    int (*run)(CliContext& ctx);
};

// What one command sees: the global options already taken off, its own parsed.
struct CliContext {
    const Command& command;
    QString dbPath;
    QStringList args; // the positional arguments after the command name
    const QCommandLineParser& options;
    QTextStream& out;
    QTextStream& err;

    // Prints the command's usage line to the error output; returns the exit status of wrong
    // usage.
    int usage() const;
    // The value of an option given at most once: nothing when it was given more than once, an
    // empty text when it was not given.
    std::optional<QString> single(const QCommandLineOption& option) const;
};

// Whether the command line asks for painting (a PDF: the cover letters of a report run, the
// printed monthly form), which needs a GUI application; it runs on the offscreen platform, so no
// display is needed.
bool NeedsPainting(const QStringList& arguments);

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace dornave::cli
