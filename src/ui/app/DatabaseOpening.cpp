/*
 * Makes up to two attempts, open() and then create(), and turns a StoreError into a message and a
 * false result.
 */
#include "ui/app/DatabaseOpening.h"

#include "store/Database.h"
#include "store/StoreError.h"
#include "store/StoreSettings.h"
#include "ui/common/MessageBox.h"

namespace dornave::ui {

namespace {

const QString kEnds = QStringLiteral("A program leáll.");

// The result is false in every case, so a caller can return it directly as its own.
bool Failed(QWidget* parent, const store::StoreError& e) {
    MessageBox::inform(parent, MessageBox::Caption::Hiba, e.message() + u'\n' + kEnds);
    return false;
}

} // namespace

bool OpenMainDatabase(store::Database& db, const store::StoreSettings& settings, QWidget* parent) {
    try {
        db.open(settings.dbPath, settings.password);
        return true;
    } catch (const store::StoreError& e) {
        if (e.reason() != store::StoreError::Reason::Missing)
            return Failed(parent, e);
        // A "no" needs no further message, because the question already contains the store's error
        // text.
        if (!MessageBox::ask(parent, MessageBox::Caption::Kerdes,
                             e.message() + QStringLiteral("\nLétrehozzam az üres adatbázist?")))
            return false;
    }
    // Reached only after a Missing failure and a "yes".
    try {
        db.create(settings.dbPath, settings.password);
        return true;
    } catch (const store::StoreError& e) {
        return Failed(parent, e);
    }
}

} // namespace dornave::ui
