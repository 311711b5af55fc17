#pragma once

#include "domain/common/CaseKind.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class DigitsEdit;

// "Telepítés segéd": the user names the first period of a case kind's log — its year, its
// quarter and the last serial already reported in that year.
class TStart : public QDialog {
    Q_OBJECT

public:
    // `showMasterData` opens the master-data window, which the first set-up needs before
    // anything can be entered.
    TStart(store::Database& db, std::function<void()> showMasterData, QWidget* parent = nullptr);

    // Shows the window modally for the kind (the codes "1", "2", "3" of the system).
    void ShowFor(domain::CaseKind tipus);

    static QString Subtitle(domain::CaseKind tipus);

    // The title bar's close button and Escape leave the window as "Kilépés" does.
    void reject() override;
    void done(int result) override;

private:
    bool evRule();
    void quarterChosen(int index);
    void rogzit();
    void kilepes();

    store::Database& db_;
    std::function<void()> showMasterData_;
    domain::CaseKind tipus_ = domain::CaseKind::Incapacity;

    QLabel* subtitle_;
    DigitsEdit* ev_;
    QComboBox* nev_;
    DigitsEdit* sorsz_;
    QPushButton* rogzit_;
    QPushButton* kilepes_;
    QStatusBar* status_;
};

} // namespace dornave::ui
