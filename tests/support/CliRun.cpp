/*
 * Starts dornave-cli as a child process with a controlled password variable and collects its exit
 * code and outputs. RunCli builds on StartCli; a failed start or a timeout is recorded as a test
 * failure, and the function still returns.
 */
#include "support/CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace dornave::testing {

QStringList CliRun::lines() const {
    QStringList split = out.split(u'\n');
    // Output "a\nb\n" splits into "a", "b" and "", which makes two lines. Empty output splits into
    // one empty piece, so last() has an element and the result is an empty list.
    if (split.last().isEmpty())
        split.removeLast();
    return split;
}

std::unique_ptr<QProcess> StartCli(const QString& workDir, const QStringList& arguments,
                                   const QString& password) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dropped first, so a null password leaves it unset; an empty one still sets it.
    env.remove(QStringLiteral("DORNAVE_DB_PASSWORD"));
    if (!password.isNull())
        env.insert(QStringLiteral("DORNAVE_DB_PASSWORD"), password);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workDir);
    process->start(QStringLiteral(DORNAVE_CLI_PATH), arguments);
    EXPECT_TRUE(process->waitForStarted()) << "dornave-cli " << arguments.join(u' ').toStdString();
    return process;
}

CliRun RunCli(const QString& workDir, const QStringList& arguments, const QString& password) {
    const std::unique_ptr<QProcess> process = StartCli(workDir, arguments, password);
    EXPECT_TRUE(process->waitForFinished(60000))
        << "dornave-cli " << arguments.join(u' ').toStdString();
    return {process->exitCode(), QString::fromUtf8(process->readAllStandardOutput()),
            QString::fromUtf8(process->readAllStandardError())};
}

} // namespace dornave::testing
