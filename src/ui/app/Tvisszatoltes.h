#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "Mentés visszatöltése": lists the automatic backups of the database (date, time, reason, size),
// newest first, and returns the database to the chosen one after a question. The current state is
// itself backed up first; a damaged or foreign file is refused and nothing changes.
class Tvisszatoltes : public QDialog {
    Q_OBJECT

public:
    explicit Tvisszatoltes(store::Database& db, QWidget* parent = nullptr);

private:
    void fill();
    void restoreChosen();

    store::Database& db_;
    QTableWidget* mentesek_;
    QPushButton* visszatolt_;
    QPushButton* bezar_;
};

// The main menu's "Mentés visszatöltése": the window, modally.
void OpenRestore(store::Database& db, QWidget* parent);

} // namespace dornave::ui
