/*
 * Reads the database path and the password setting from the INI file, then lets the environment
 * replace the password.
 */
#include "store/StoreSettings.h"

#include <QDir>
#include <QSettings>

namespace dornave::store {

namespace {
// An unquoted INI value with commas reads back as a list; the setting is the whole text.
QString Text(const QSettings& ini, const QString& key, const QString& fallback) {
    const QVariant v = ini.value(key, fallback);
    // A value written as a,b arrives as the list (a, b) and is joined back to "a,b"; toString() on
    // a list of two would give nothing.
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                : v.toString();
}
} // namespace

StoreSettings StoreSettings::Load(const QString& directory) {
    const QDir dir(directory.isEmpty() ? QDir::currentPath() : directory);
    StoreSettings s;
    QSettings ini(dir.filePath(QStringLiteral("dornave.ini")), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("adatbazis"));
    // filePath() leaves an absolute path as it is.
    s.dbPath = dir.filePath(Text(ini, QStringLiteral("utvonal"), kDefaultPath));
    s.password = Text(ini, QStringLiteral("jelszo"), kDefaultPassword);
    ini.endGroup();
    // Read last, so it wins over the file.
    if (qEnvironmentVariableIsSet("DORNAVE_DB_PASSWORD"))
        s.password = qEnvironmentVariable("DORNAVE_DB_PASSWORD");
    return s;
}

} // namespace dornave::store
