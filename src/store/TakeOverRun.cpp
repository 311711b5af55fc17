/*
 * Leads the user through a take-over in two steps, case data and then monthly rows, with every
 * question and message going through TakeOverUi. The steps record their outcome in copied_ and
 * refused_, which run() puts in its result, and a StoreError from either step ends the run.
 */
#include "store/TakeOverRun.h"

#include "store/MonthlyRepository.h"
#include "store/OlderDatabase.h"
#include "store/PeriodLogRepository.h"
#include "store/RunLock.h"
#include "store/TakeOver.h"

namespace dornave::store {

using Caption = TakeOverUi::Caption;
using Step = TakeOverUi::Step;

TakeOverRun::TakeOverRun(Database& db, QString password, TakeOverUi& ui)
    : db_(db), password_(std::move(password)), ui_(ui) {
}

TakeOverRunResult TakeOverRun::run() {
    // Cleared so that the object can run again. Being members, they survive an exception: if the
    // monthly step fails, the case data copied before it is still reported.
    copied_ = false;
    refused_ = false;
    TakeOverRunResult result;
    try {
        const RunLock lock(db_);
        // Counted before the case data, since a whole take-over fills the monthly table itself.
        // Rows held earlier are announced; rows just brought along are passed over silently.
        const bool monthlyHeld = MonthlyRepository(db_).count() > 0;
        takeCaseData();
        takeMonthlyData(monthlyHeld);
    } catch (const StoreError& e) {
        ui_.hideProgress();
        ui_.inform(Caption::Hiba, e.message());
        result.failure = e.reason();
    }
    result.copied = copied_;
    result.refused = refused_;
    return result;
}

void TakeOverRun::takeCaseData() {
    // The early returns here end this step alone; run() still goes on to the monthly data.
    const QString file = ui_.chooseFile(Step::CaseData);
    if (file.isEmpty()) {
        ui_.inform(Caption::None, kNoFileChosen);
        return;
    }
    const auto older = OlderDatabase::Open(file, password_);
    if (PeriodLogRepository(db_, domain::CaseKind::Incapacity).rowCount() != 0) {
        ui_.inform(Caption::None, kPeriodLogNotEmpty);
        return;
    }
    const TakeOverResult result = ConvertOlderDatabase(
        db_, *older, [this](int done, int total) { ui_.showProgress(done, total); });
    ui_.hideProgress();
    if (result.copied()) {
        copied_ = true;
    } else {
        refused_ = true;
        ui_.inform(result.outcome == TakeOverResult::Outcome::WrongVersion ? Caption::None
                                                                           : Caption::Hiba,
                   result.message());
    }
    // Reached after a copy and after a refusal, but not when no file was chosen, the period log
    // held rows or an error was thrown.
    ui_.caseDataTaken();
}

void TakeOverRun::takeMonthlyData(bool heldBefore) {
    if (heldBefore) {
        ui_.monthlyDataHeld();
        return;
    }
    // A whole database taken over brings its monthly rows along.
    if (MonthlyRepository(db_).count() > 0)
        return;
    if (!ui_.ask(Caption::InformacioUpper, kConvertMonthlyQuestion))
        return;
    const QString file = ui_.chooseFile(Step::MonthlyData);
    if (file.isEmpty()) {
        ui_.inform(Caption::None, kNoMonthlyFileChosen);
        return;
    }
    // The opened file is a temporary that lives until the copy returns. A result of 0 leaves
    // copied_ as the case data set it.
    if (ConvertOlderMonthlyData(db_, *OlderDatabase::Open(file, password_)) > 0)
        copied_ = true;
}

} // namespace dornave::store
