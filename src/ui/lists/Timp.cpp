/*
 * Runs the import of a DOS export file from a small dialog. start() asks for the file and for
 * confirmation, passes both the path and the current date to the store, and shows progress on the
 * bar. Failure can come back as a StoreError or as a result that was not imported; both end in a
 * message with the dialog still open for another try. The file chooser and the date source are
 * replaceable functions.
 */
#include "ui/lists/Timp.h"

#include "store/DosImport.h"
#include "store/StoreError.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dornave::ui {

QString ChooseDosExport(QWidget* parent) {
    return ChooseFileToOpen(parent, QStringLiteral("Importálás"), QDir::currentPath(),
                            QStringLiteral("Import fájl (zart_ceg.txt)"));
}

// Both functions have working defaults, so the setters are optional; a replacement must be in
// place before the button is clicked.
Timp::Timp(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), chooser_(&ChooseDosExport),
      today_([] { return QDate::currentDate(); }),
      indit_(new QPushButton(QStringLiteral("Indít"), this)), bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("Timp"));
    setWindowTitle(QStringLiteral("IMPORTÁLÁS"));
    auto* text = new QLabel(QStringLiteral("DOS-os export fájl feldolgozása "), this);
    text->setObjectName(QStringLiteral("Label1"));
    auto* megse = new QPushButton(QStringLiteral("Mégse"), this);
    Name(indit_, QStringLiteral("Button1"), indit_->text());
    Name(megse, QStringLiteral("Button2"), megse->text());
    indit_->setDefault(true);
    // Enter then goes to "Indít", which stays the default button even when "Mégse" has the focus.
    megse->setAutoDefault(false);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setVisible(false);
    connect(indit_, &QPushButton::clicked, this, &Timp::start);
    connect(megse, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(indit_);
    buttons->addWidget(megse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
}

void Timp::start() {
    const QString path = chooser_(this);
    // An empty path means that the file dialog was cancelled, so nothing is asked or reported.
    if (path.isEmpty())
        return;
    if (!MessageBox::ask(this, MessageBox::Caption::Kerdes,
                         QStringLiteral("Valóban importálja %1 adatait?")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))))
        return;
    store::DosImportResult result;
    try {
        // The date is fetched here, not when the dialog is created, so a window left open past
        // midnight uses the new day.
        result = store::ImportDosExport(db_, path, today_(), [this](int done, int total) {
            bar_->setVisible(true);
            // The maximum goes first because QProgressBar ignores a value outside its range.
            bar_->setMaximum(total);
            bar_->setValue(done);
            // No events are processed while lines are written; the bar paints itself.
            bar_->repaint();
        });
    } catch (const store::StoreError& e) {
        // Hidden before the message, so that a halted bar does not stand behind it; the next
        // attempt shows it again.
        bar_->setVisible(false);
        MessageBox::inform(this, MessageBox::Caption::Hiba, e.message());
        return;
    }
    bar_->setVisible(false);
    // A refusal arrives as a result, not an exception, and its severity picks the caption of the
    // message.
    if (!result.imported()) {
        MessageBox::inform(this,
                           result.severity == store::DosImportResult::Severity::Information
                               ? MessageBox::Caption::InformacioUpper
                               : MessageBox::Caption::Hiba,
                           result.message);
        return;
    }
    accept();
}

} // namespace dornave::ui
