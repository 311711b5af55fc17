#pragma once

#include "domain/monthly/Headcount.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "Létszám adatok statisztika": the six headcounts of a stored month and category beside those
// of the previous stored month, and the chosen month's as a percentage of the previous one
// ("Előző hónap=100%"). It only reads.
class Tfrmletszamstat : public QDialog {
    Q_OBJECT

public:
    inline static const QString Caption = QStringLiteral("Létszám adatok statisztika");

    explicit Tfrmletszamstat(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmletszamstat() override;

    // Fills the month list anew and, when a month is stored, chooses the latest one and
    // "Foglalkoztatott", which compares them.
    void showMonths(const QString& kshSzam);

protected:
    void done(int result) override;

private:
    struct LineFields {
        QLabel* label;
        QLineEdit* chosen;
        QLineEdit* previous;
        QLineEdit* percentage;
    };

    void compare();
    void display(const domain::monthly::HeadcountComparison& comparison);

    store::Database& db_;
    QLabel* lblksh_;
    QComboBox* cbhonap_;
    QComboBox* cbjogv_;
    QLabel* lkho_;
    QLabel* leho_;
    std::array<LineFields, 6> lines_;
};

} // namespace dornave::ui
