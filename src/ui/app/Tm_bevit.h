#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class CloseGuard;
class DigitsEdit;

// "Munkáltatói törzsadatok bevitel": the employer's master data, the one row of torzs. Each
// field is checked when it is left (unless towards "Mégsem"); "Rögzít" checks the statistical
// number against the reference tables and writes the row.
class Tm_bevit : public QDialog {
    Q_OBJECT

public:
    explicit Tm_bevit(store::Database& db, QWidget* parent = nullptr);

    // Fills the fields from the master data when it has exactly one row — the registration
    // number is then locked for the rest of the run — and shows the window modally.
    void ShowMasterData();

    void done(int result) override;

private:
    bool adoRule();
    bool b1Rule();
    bool ekshRule();
    void rogzit();
    bool kshPasses() const;

    store::Database& db_;
    DigitsEdit* ado_;
    DigitsEdit* b1_;
    QLineEdit* eksh_;
    QLineEdit* b2_;
    QLineEdit* b3_;
    QPushButton* rogzit_;
    QPushButton* megsem_;
    CloseGuard* guard_;
};

} // namespace dornave::ui
