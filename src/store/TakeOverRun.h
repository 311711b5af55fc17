#pragma once

#include "domain/common/Caption.h"
#include "store/StoreError.h"

#include <QString>

#include <optional>

namespace dornave::store {

class Database;

inline const QString kNoFileChosen =
    QStringLiteral("Nem választott ki fájlt a konvertáláshoz, az adatok nem lettek importálva!");
inline const QString kNoMonthlyFileChosen = QStringLiteral(
    "Nem választott ki fájlt a konvertáláshoz, a havi adatok nem lettek importálva!");
inline const QString kConvertMonthlyQuestion =
    QStringLiteral("Konvertáljam a havi jelentés adatait?");
inline const QString kPeriodLogNotEmpty =
    QStringLiteral("Az adatbázis időszaknaplója nem üres, az adatok nem lettek importálva!");
inline const QString kMonthlyDataHeld =
    QStringLiteral("Az adatbázisban már vannak havi adatok, a havi adatok nem lettek importálva!");

// What a take-over shows and asks. The window answers with its open dialog, message boxes,
// conversion window and master-data window; the command line from its arguments, printing what
// the window would show.
class TakeOverUi {
public:
    using Caption = domain::Caption;
    enum class Step { CaseData, MonthlyData };

    virtual ~TakeOverUi() = default;
    // The older database to read in a step; an empty text when none was chosen.
    virtual QString chooseFile(Step step) = 0;
    virtual void inform(Caption caption, const QString& text) = 0;
    virtual bool ask(Caption caption, const QString& text) = 0; // Yes/No; true on Yes
    // The copy of the case data: `done` of `total` rows; the first call comes once the file has
    // passed its checks, before anything is written.
    virtual void showProgress(int done, int total) = 0;
    virtual void hideProgress() = 0;
    // The case data is in (or was refused): the master data comes next.
    virtual void caseDataTaken() = 0;
    // The database held monthly rows before the take-over began, so none are taken.
    virtual void monthlyDataHeld() = 0;
};

struct TakeOverRunResult {
    bool copied = false; // case data or monthly rows were copied
    // A step was refused with a "HIBA" or for the file's version, though another may have copied.
    bool refused = false;
    // A failure of the engine or of a file ended the take-over; it was shown.
    std::optional<StoreError::Reason> failure;
};

// The take-over of an older database into this one, as the activation offers it while the
// incapacity period log is empty and as `dornave-cli takeover` runs it: the case data (only into
// an empty period log), then the monthly rows (only into an empty monthly table). A failure is
// shown and ends the take-over; nothing of the failed copy is kept.
class TakeOverRun {
public:
    TakeOverRun(Database& db, QString password, TakeOverUi& ui);

    TakeOverRunResult run();

private:
    void takeCaseData();
    void takeMonthlyData(bool heldBefore);

    Database& db_;
    QString password_;
    TakeOverUi& ui_;
    bool copied_ = false;
    bool refused_ = false;
};

} // namespace dornave::store
