#pragma once

#include <QDate>
#include <QDialog>

#include <functional>

class QProgressBar;
class QPushButton;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "IMPORTÁLÁS": carries the incapacity cases of the DOS program's export file ("zart_ceg.txt")
// into an empty database. A completed import closes the window; a refusal leaves it open.
class Timp : public QDialog {
    Q_OBJECT

public:
    // Answers the open dialog "Importálás": the chosen file, or an empty text.
    using Chooser = std::function<QString(QWidget* parent)>;

    explicit Timp(store::Database& db, QWidget* parent = nullptr);

    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }
    // The date that decides the first open quarter of the CSED and GYED/ÖFD logs.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }

    QPushButton* indit() const { return indit_; }

private:
    void start(); // Button1Click

    store::Database& db_;
    Chooser chooser_;
    std::function<QDate()> today_;
    QPushButton* indit_;
    QProgressBar* bar_;
};

// The open dialog of the import: files named "zart_ceg.txt" only.
QString ChooseDosExport(QWidget* parent);

} // namespace dornave::ui
