/*
 * Connects the take-over of an older database to the screen. run() builds a short-lived adapter
 * that answers the questions of store::TakeOverRun with dialogs and passes its notices on to
 * message boxes, the progress window and the master-data callback. The file question goes through
 * a replaceable chooser, which starts out as the real open dialog.
 */
#include "ui/app/TakeOverFlow.h"

#include "store/StoreSettings.h"
#include "store/TakeOverRun.h"
#include "ui/app/ConversionWindow.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBox.h"

#include <QDir>

#include <memory>

namespace dornave::ui {

namespace {

// The take-over talks to the user through the open dialog, message boxes and its windows.
class WindowTakeOverUi : public store::TakeOverUi {
public:
    // Keeps chooser and showMasterData by reference, so the TakeOverFlow owning them must outlive
    // this object; run() meets this by making it a local.
    WindowTakeOverUi(QWidget* parent, const TakeOverFlow::Chooser& chooser,
                     const std::function<void()>& showMasterData)
        : parent_(parent), chooser_(chooser), showMasterData_(showMasterData) {}

    QString chooseFile(Step) override { return chooser_(); }
    void inform(Caption caption, const QString& text) override {
        MessageBox::inform(parent_, caption, text);
    }
    bool ask(Caption caption, const QString& text) override {
        return MessageBox::ask(parent_, caption, text);
    }
    void showProgress(int done, int total) override {
        // The window is created at the first progress call and destroyed by hideProgress(), so a
        // later call starts with a new one.
        if (!conversion_)
            conversion_ = std::make_unique<ConversionWindow>(parent_);
        conversion_->progress(done, total);
    }
    void hideProgress() override { conversion_.reset(); }
    // Called without a test: an empty std::function would throw here, so the flow needs a real
    // callback.
    void caseDataTaken() override { showMasterData_(); }
    void monthlyDataHeld() override {}

private:
    QWidget* parent_;
    const TakeOverFlow::Chooser& chooser_;
    const std::function<void()>& showMasterData_;
    std::unique_ptr<ConversionWindow> conversion_;
};

} // namespace

QString ChooseOlderDatabase(QWidget* parent) {
    return ChooseFileToOpen(parent, QStringLiteral("Kereső ablak"), QDir::currentPath(),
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
    WindowTakeOverUi ui(parent_, chooser_, showMasterData_);
    store::TakeOverRun(db_, store::StoreSettings::Load().password, ui).run();
}

} // namespace dornave::ui
