#pragma once

#include "domain/common/CaseKind.h"
#include "store/Corrections.h"
#include "ui/lists/Tlistazo.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class DigitsEdit;
class FoundRecordGrid;

// "MÓDOSÍTÁS / KORREKCIÓ": finds one stored record of a kind by year, quarter and serial and
// changes it in place, deletes it, or records its correction in the open period.
class Tmod_form : public QDialog {
    Q_OBJECT

public:
    // The list window's "Átemel": the record picked for a kind, nothing when none was.
    using Picker = std::function<std::optional<PickedRecord>(domain::CaseKind)>;

    Tmod_form(store::Database& db, Picker picker, QWidget* parent = nullptr);

    // From the main menu: the kind preset, the form modal.
    void ShowFor(domain::CaseKind kind);

    QPushButton* keres() const { return keres_; }        // Button1
    QPushButton* keresoAblak() const { return kereso_; } // Button3
    QPushButton* modKor() const { return modKor_; }      // mod_kor
    QPushButton* torol() const { return torol_; }        // torol
    QPushButton* kilepes() const { return kilepes_; }    // Button2
    FoundRecordGrid* grid(domain::CaseKind kind) const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void search();          // Button1Click
    void pickRecord();      // Button3Click
    void modifyOrCorrect(); // mod_korClick
    void modify();
    void correct();
    void remove(); // torolClick
    void hideGrids();
    void setActionsEnabled(bool enabled);
    domain::CaseKind kind() const;
    void inform(const domain::correction::Message& message);

    store::Database& db_;
    Picker picker_;
    DigitsEdit* ev_;
    QComboBox* nev_;
    DigitsEdit* sor_;
    QComboBox* cbtip_;
    QPushButton* keres_;
    QPushButton* kereso_;
    QPushButton* modKor_;
    QPushButton* torol_;
    QPushButton* kilepes_;
    std::array<FoundRecordGrid*, 3> grids_{};
    QLabel* ev0_;
    QLabel* nev0_;
    QLabel* sszam0_;
    QLabel* tip0_;
    std::optional<store::SearchResult> found_;
    domain::CaseKind foundKind_ = domain::CaseKind::Incapacity;
};

} // namespace dornave::ui
