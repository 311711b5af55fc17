/*
 * Starts the Qt application the arguments call for, passes them to runCli and returns its exit
 * code.
 */
#include "cli/Cli.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QStringList arguments;
    // The arguments are decoded by hand because NeedsPainting chooses the application class before
    // app->arguments() is available.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> app;
    if (dornave::cli::NeedsPainting(arguments)) {
        // Must be set before QGuiApplication is constructed, which is when Qt picks its platform
        // plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the command line never shows a window
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int rc = dornave::cli::runCli(app->arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return rc;
}
