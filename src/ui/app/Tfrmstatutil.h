#pragma once

#include "store/Maintenance.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "STAT UTIL": the maintenance window. "Indexelés" adds the unique keys of the period logs and the
// case tables and shows per table whether it has its key; "Frissítés" replaces the reference tables
// with those of a reference database (a Jet file of the fund or a file in the program's own form).
// Both work on the database named after "Az adatbázis elérési helye:", the program's own unless
// another file was chosen.
class Tfrmstatutil : public QDialog {
    Q_OBJECT

public:
    // Asks for a file: the dialog's caption and filter; an empty text when none was chosen.
    using FileChooser = std::function<QString(const QString& filter)>;

    explicit Tfrmstatutil(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmstatutil() override;

    void setFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }

private:
    void chooseDatabase();
    void chooseReference();
    void runIndexing(); // Indexelés
    void runRefresh();  // Frissítés
    void showOutcome(const store::IndexOutcome& outcome);
    // The chosen database: the program's connection when it is the program's own file.
    template <typename Job> void onChosenDatabase(Job job);

    store::Database& db_;
    FileChooser choose_;
    QLabel* utvonal_;
    QLabel* torzsutvonal_;
    QPushButton* indexeles_;
    QPushButton* frissites_;
    QPushButton* bezar_;
    QList<QToolButton*> status_;
    QPlainTextEdit* frissitesinaplo_;
    QLabel* tabla_;
    QLabel* rekordszam_;
    QLabel* masolt_;
    QProgressBar* folyamat_;
};

// The main menu's "Segédtáblák importálása": the maintenance window, modally.
void OpenMaintenance(store::Database& db, QWidget* parent);

} // namespace dornave::ui
