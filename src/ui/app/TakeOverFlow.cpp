#include "ui/app/TakeOverFlow.h"

#include "store/Database.h"
#include "store/MonthlyRepository.h"
#include "store/OlderDatabase.h"
#include "store/StoreError.h"
#include "store/StoreSettings.h"
#include "store/TakeOver.h"
#include "ui/app/ConversionWindow.h"
#include "ui/common/MessageBox.h"

#include <QDir>
#include <QFileDialog>

namespace dornave::ui {

namespace {

const QString kNoFile =
    QStringLiteral("Nem választott ki fájlt a konvertáláshoz, az adatok nem lettek importálva!");
const QString kNoMonthlyFile = QStringLiteral(
    "Nem választott ki fájlt a konvertáláshoz, a havi adatok nem lettek importálva!");
const QString kConvertMonthly = QStringLiteral("Konvertáljam a havi jelentés adatait?");

} // namespace

QString ChooseOlderDatabase(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Kereső ablak"), QDir::currentPath(),
                                        QStringLiteral("BREMIX V6 (stat6b.mdb);;"
                                                       "DORNAVE V7 (stat7.mdb);;"
                                                       "DORNAVE SQLite (*.db)"));
}

TakeOverFlow::TakeOverFlow(store::Database& db, std::function<void()> showMasterData,
                           QWidget* parent)
    : db_(db), showMasterData_(std::move(showMasterData)), parent_(parent),
      chooser_([parent] { return ChooseOlderDatabase(parent); }) {
}

void TakeOverFlow::setChooser(Chooser chooser) {
    chooser_ = std::move(chooser);
}

void TakeOverFlow::run() {
    const QString file = chooser_();
    if (file.isEmpty()) {
        MessageBox::inform(parent_, MessageBox::Caption::None, kNoFile);
    } else {
        if (!convertOlderDatabase(file))
            return;
        showMasterData_();
    }
    convertOlderMonthlyData();
}

bool TakeOverFlow::convertOlderDatabase(const QString& file) {
    store::TakeOverResult result;
    try {
        const auto older = store::OlderDatabase::Open(file, store::StoreSettings::Load().password);
        ConversionWindow window(parent_);
        result = store::ConvertOlderDatabase(
            db_, *older, [&window](int done, int total) { window.progress(done, total); });
    } catch (const store::StoreError& e) {
        showFailure(e.message());
        return false;
    }
    if (!result.copied())
        MessageBox::inform(parent_,
                           result.outcome == store::TakeOverResult::Outcome::WrongVersion
                               ? MessageBox::Caption::None
                               : MessageBox::Caption::Hiba,
                           result.message());
    return true;
}

void TakeOverFlow::convertOlderMonthlyData() {
    try {
        if (store::MonthlyRepository(db_).count() > 0)
            return;
        if (!MessageBox::ask(parent_, MessageBox::Caption::InformacioUpper, kConvertMonthly))
            return;
        const QString file = chooser_();
        if (file.isEmpty()) {
            MessageBox::inform(parent_, MessageBox::Caption::None, kNoMonthlyFile);
            return;
        }
        const auto older = store::OlderDatabase::Open(file, store::StoreSettings::Load().password);
        store::ConvertOlderMonthlyData(db_, *older);
    } catch (const store::StoreError& e) {
        showFailure(e.message());
    }
}

void TakeOverFlow::showFailure(const QString& text) const {
    MessageBox::inform(parent_, MessageBox::Caption::Hiba, text);
}

} // namespace dornave::ui
