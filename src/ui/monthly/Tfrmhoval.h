#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QLabel;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class MonthWindow;
class Tfrmhavi;

// The month selection: a year, a month and an employment category, for a new monthly report
// ("Új felvitel") or the modification of a stored one ("Módosítás"). "Tovább" hands the month
// over to the entry form and closes once the form has closed.
class Tfrmhoval : public QDialog {
    Q_OBJECT

public:
    explicit Tfrmhoval(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmhoval() override;

    // "0": new entry; anything else: modification.
    void setTipus(const QString& tipus);
    // The day against which months are weighed; the clock's day unless set.
    void setToday(const QDate& today);
    Tfrmhavi& entryForm() { return *entry_; }

protected:
    void done(int result) override;

private:
    void proceed(); // Button1Click

    store::Database& db_;
    MonthWindow* window_;
    QComboBox* cbjogv_;
    QLabel* tipus_;
    Tfrmhavi* entry_;
};

} // namespace dornave::ui
