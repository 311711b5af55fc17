#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dornave::ui {

// Qt's own texts in Hungarian: the message-box buttons read "Igen", "Nem", "Mégse". Call once,
// right after the application object is made; false when the translation is not installed.
// Inline, so that the main of every test program can call it without the window library.
inline bool InstallQtTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_hu"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace dornave::ui
