#pragma once

#include <QStringList>
#include <QTextStream>

namespace dornave::cli {

enum ExitCode { kSuccess = 0, kRefused = 1, kUsage = 2 };

// What one command sees: the global options already taken off the argument list.
struct CliContext {
    QString dbPath;
    QStringList args; // the command's own arguments, the command name removed
    QTextStream& out;
    QTextStream& err;
};

// Whether the command line asks for painting (the cover letters of a report run as PDF), which
// needs a GUI application; it runs on the offscreen platform, so no display is needed.
bool NeedsPainting(const QStringList& arguments);

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace dornave::cli
