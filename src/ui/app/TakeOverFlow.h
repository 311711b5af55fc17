#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// The take-over of an older database into an empty one, as the main window runs it after the
// user agreed to it: store::TakeOverRun with the open dialog, the conversion window, the
// master-data window and message boxes.
class TakeOverFlow {
public:
    // Answers the open dialog: the chosen file, or an empty text when none was chosen.
    using Chooser = std::function<QString()>;

    // showMasterData opens the master-data window modally (prefilled and with the registration
    // number locked when the master data has exactly one row — that is the caller's business).
    TakeOverFlow(store::Database& db, std::function<void()> showMasterData, QWidget* parent);

    // Replaces the open dialog "Kereső ablak" (tests answer it here).
    void setChooser(Chooser chooser);

    void run();

private:
    store::Database& db_;
    std::function<void()> showMasterData_;
    QWidget* parent_;
    Chooser chooser_;
};

// The open dialog of the take-over: "Kereső ablak", offering only the files an older program
// leaves (stat6b.mdb, stat7.mdb) and databases in this system's own SQLite form.
QString ChooseOlderDatabase(QWidget* parent);

} // namespace dornave::ui
