#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace dornave::testing {

// What one run of dornave-cli left: its exit status and its two outputs as text.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    // The standard output's lines without the final empty one.
    QStringList lines() const;
};

// Runs dornave-cli with `arguments` in `workDir` and waits for it to end. Its environment never
// comes from the developer's shell alone: DORNAVE_DB_PASSWORD is `password` when one is given
// and unset otherwise.
CliRun RunCli(const QString& workDir, const QStringList& arguments,
              const QString& password = QString());
// The same run started and left running, for a test that stops it on its way.
std::unique_ptr<QProcess> StartCli(const QString& workDir, const QStringList& arguments,
                                   const QString& password = QString());

} // namespace dornave::testing
