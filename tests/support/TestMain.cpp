/*
 * Fixes the environment, then creates one QApplication and runs the program's GoogleTest cases
 * under it.
 */
#include "ui/common/QtTranslation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The tests never depend on the developer's shell.
    for (const char* name : {"DORNAVE_DB_PASSWORD", "DORNAVE_SCREENSHOT", "MDBICONV"})
        qunsetenv(name);
    // Has to come before QApplication, whose constructor picks the platform; one already chosen by
    // the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dornave::ui::InstallQtTranslation(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
