#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;
class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class FieldExitRules;
class IncapacityFields;
class Tfeorok;

// What the incapacity entry form checks while its fields are left, and what it keeps up to date
// meanwhile: the fields enabled by relationship type and category, the derived day counts, the
// FEOR look-up and the expected gross sick pay.
class IncapacityFieldRules : public QObject {
    Q_OBJECT

public:
    // `exit` is the control whose focus skips every rule (the close button).
    IncapacityFieldRules(IncapacityFields& fields, store::Database& db, QWidget* window,
                         QWidget* exit);

    // The form's current period: its year decides the 2016 rule, its quarter end the latest date.
    void setPeriod(const QString& ev, int negyed);
    // A loaded record: the fields its type, category, activity and character enable, and no
    // expected amount from an earlier record.
    void loaded();
    // An empty form for the next record: no category chosen yet, and no expected amount from the
    // record before.
    void newRecord();
    // Sick-leave + 50 % + 60 % + hospital days against the calendar days; false when they do not
    // fit, the distributable days unchanged then.
    bool recomputeDistributableDays();

private:
    void addRules(FieldExitRules* rules);
    void addClickGuards();
    void addListActions();

    bool leaveTaj();
    bool leaveRelationshipType();
    bool leaveCategory();
    bool lookupFeorCode();
    bool leaveStart();
    bool leaveEnd();
    bool leaveSickLeaveDays();
    bool leaveSickPayDays(QLineEdit* field);
    bool leaveAccidentDays();
    bool leaveSickLeaveAmount();
    bool leaveActivity();
    bool leavePassiveDays();
    bool leaveSickPayCharacter();
    bool leaveChildTaj();
    bool leaveChildBirthDate();
    bool leaveBenefitType();
    bool leaveOtherRelationship();
    bool leaveDailyBase();
    bool leaveGrossSickPay();

    enum class Left { Type, Category, Loaded };
    void applyEnabling(Left left);
    void enableChildFields();
    void enablePassiveDays();
    void onCategoryChosen();
    void onCharacterChosen();
    void updateBenefitTypeDigits();

    int calendarDays() const;
    std::optional<QDate> start() const;
    std::optional<QDate> end() const;
    QString startText() const;
    QDate quarterEnd() const;

    bool refuse(const QString& message);
    void inform(const QString& message);

    IncapacityFields& f_;
    store::Database& db_;
    QWidget* window_;
    Tfeorok* feorok_;
    QString ev_;
    int negyed_ = 0;
    std::optional<int> chosenCategory_;
    std::optional<std::int64_t> lastExpected_;
};

} // namespace dornave::ui
