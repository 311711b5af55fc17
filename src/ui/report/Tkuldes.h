#pragma once

#include "files/ReportRun.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "INTERFÉSZ": the report run. Writes the monthly files of a month, or of a quarter's last month
// and the three quarterly case files, to the chosen volume or folder; a completed run closes the
// window, a stopped one leaves it open with its choices.
class Tkuldes : public QDialog {
    Q_OBJECT

public:
    // Asks for a folder of the user's choice; an empty text when none was chosen.
    using FolderChooser = std::function<QString(QWidget* parent)>;

    explicit Tkuldes(store::Database& db, QWidget* parent = nullptr);

    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
    // The folder holding `ment`, whose volume the free-space test reads; the program's working
    // directory unless set.
    void setWorkingDir(const QString& dir) { workingDir_ = dir; }
    void setFreeSpaceProbe(files::ReportRun::FreeSpaceProbe probe) {
        freeSpace_ = std::move(probe);
    }

    void done(int result) override;

private:
    void rgbtipClick(int item);
    void cx_driveActivated(int index);
    void Button1Click();
    void FormClose();
    void fillDestinations();
    void showLetters(const files::ReportChoice& choice);

    store::Database& db_;
    QString workingDir_;
    FolderChooser chooseFolder_;
    files::ReportRun::FreeSpaceProbe freeSpace_;
    int lastDestination_ = 0;

    QGroupBox* rgbtip;
    QButtonGroup* rgbtipItems;
    QComboBox* l_ev;
    QLabel* lbho;
    QComboBox* l_nev;
    QComboBox* cx_drive;
    QCheckBox* fir;
    QProgressBar* csik;
    QPushButton* Button1;
    QPushButton* Button2;
};

// The main menu's "Floppy készítés": opens the report run modally and returns when it closes.
void OpenReportRun(store::Database& db, QWidget* parent);

} // namespace dornave::ui
