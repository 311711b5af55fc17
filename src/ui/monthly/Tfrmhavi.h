#pragma once

#include "domain/monthly/EntrySetup.h"
#include "domain/monthly/MonthlyChecks.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class CloseGuard;
class CounterEdit;
class EnterNavigator;
class FieldExitRules;
class MonthlyFields;

// The monthly report entry form ("Egészségbiztosítási statisztikai havi jelentés"): the counters
// of one month and employment category on four pages. Every field is a whole number once left;
// "Mentés / Kilépés" recomputes the totals, runs the warning and the error rules, stores the row
// with its check flag and closes. The month selection prepares it with openMonth() and shows it.
class Tfrmhavi : public QDialog {
    Q_OBJECT

public:
    inline static const QString Caption =
        QStringLiteral("Egészségbiztosítási statisztikai havi jelentés");

    explicit Tfrmhavi(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmhavi() override;

    // Sets the header, the values, the fields the category and the month close, the labels of
    // the year, and the first page with the focus on the first headcount.
    void openMonth(const QString& kshSzam, const domain::monthly::EntrySetup& setup);

    // The row was stored since the form was opened.
    bool stored() const { return stored_; }
    MonthlyFields& fields() { return *fields_; }

protected:
    void done(int result) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* buildHeader();
    domain::monthly::MonthlyRow row() const;
    void showRow(const domain::monthly::MonthlyRow& row);
    void recomputeTotals();
    // The field's text normalised; false, after a message, when it is no number.
    bool leave(CounterEdit* field);
    // Where going forward from the field leads, its page brought to the front; nothing keeps
    // the focus where it is.
    QWidget* forward(CounterEdit* field);
    void save();
    // The result pages and the summary messages of both checks.
    void showChecks(const domain::monthly::MonthlyCheck& check);
    // The question of a check that did not pass; true when the row is to be stored.
    bool confirm(const domain::monthly::MonthlyCheck& check);
    void store(const char* flag);
    void reset();

    store::Database& db_;
    std::unique_ptr<MonthlyFields> fields_;
    domain::monthly::EntrySetup setup_;
    QLabel* lblksh_;
    QLabel* lblho_;
    QLabel* lbljogv_;
    QLabel* lbljogvnev_;
    QLabel* lblmod_;
    QLabel* modosit_;
    QTabWidget* pc_;
    QPushButton* btnment_;
    QPushButton* btnmegse_;
    CloseGuard* guard_;
    FieldExitRules* rules_;
    EnterNavigator* navigator_;
    bool stored_ = false;
};

} // namespace dornave::ui
