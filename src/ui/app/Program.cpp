#include "ui/app/Program.h"

#include "store/Database.h"
#include "store/StoreSettings.h"
#include "ui/app/AppWindows.h"
#include "ui/app/DatabaseOpening.h"
#include "ui/app/ProgramLocale.h"
#include "ui/app/Screenshot.h"
#include "ui/app/Splash.h"
#include "ui/common/ProgramConventions.h"
#include "ui/common/QtTranslation.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace dornave::ui {

int RunProgram(QApplication& app) {
    InstallQtTranslation(app);
    InstallProgramConventions();
    QApplication::setApplicationName(QStringLiteral("DORNAVE"));
    ApplyProgramDateFormat();
    // The main menu's "Kilépés" ends the program, not the last message box closed before it.
    QApplication::setQuitOnLastWindowClosed(false);
    ScreenshotOfFirstWindow screenshot(qEnvironmentVariable("DORNAVE_SCREENSHOT"),
                                       [] { QCoreApplication::exit(0); });

    store::Database db;
    std::unique_ptr<AppWindows> windows;
    // Everything runs inside the event loop, so that the program can be ended from any window.
    QTimer::singleShot(0, &app, [&] {
        auto splash = std::make_unique<Splash>();
        screenshot.ignore(splash.get());
        splash->showPainted();
        QApplication::processEvents();
        const store::StoreSettings settings = store::StoreSettings::Load();
        windows = std::make_unique<AppWindows>(db);
        splash.reset();
        if (!OpenMainDatabase(db, settings)) {
            if (!screenshot.finished())
                QCoreApplication::exit(1);
            return;
        }
        QObject::connect(&windows->menu(), &Tfmenu::closed, &app, &QCoreApplication::quit);
        windows->show();
    });
    const int status = app.exec();
    windows.reset();
    return status;
}

} // namespace dornave::ui
