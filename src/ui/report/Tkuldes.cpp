/*
 * Runs the report dialog: it gathers type, year, month or quarter, destination and overwrite flag,
 * and Button1Click passes them as one ReportChoice to files::ReportRun. The run reports back
 * through WindowRunUi, which forwards to message boxes and the progress bar of the same window.
 * Only a finished run shows its cover letters and accepts the dialog; otherwise the window stays
 * as it was. However the dialog ends, done() first puts the form back to its initial state through
 * FormClose, which the constructor also uses.
 */
#include "ui/report/Tkuldes.h"

#include "domain/report/Layout.h"
#include "print/RunCoverLetters.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"
#include "ui/print/PrintPreview.h"
#include "ui/report/Destinations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

using files::ReportRunUi;

// The values double as button ids in rgbtipItems and as positions in the constructor's list of
// type names, so both must keep the same order.
enum { kMonthly = 0, kQuarterly = 1 };

// The run talks to the user through the window's message boxes and its progress bar.
class WindowRunUi : public ReportRunUi {
public:
    WindowRunUi(QWidget* window, QProgressBar* bar) : window_(window), bar_(bar) {}

    void inform(Caption caption, const QString& text) override {
        MessageBox::inform(window_, caption, text);
    }
    bool ask(Caption caption, const QString& text) override {
        return MessageBox::ask(window_, caption, text);
    }
    void showProgress(qint64 done, qint64 total) override {
        // The maximum goes first because QProgressBar ignores a value outside its current range.
        bar_->setMaximum(static_cast<int>(total));
        bar_->setValue(static_cast<int>(done));
        bar_->setVisible(true);
        bar_->repaint(); // the run keeps the event loop waiting
    }
    void hideProgress() override { bar_->setVisible(false); }

private:
    QWidget* window_;
    QProgressBar* bar_;
};

// The default for chooseFolder_; setFolderChooser can replace it, so that cx_driveActivated gets a
// folder without opening this chooser.
QString ChooseFolder(QWidget* parent) {
    return ChooseExistingFolder(parent, QStringLiteral("Mappa választása"));
}

} // namespace

Tkuldes::Tkuldes(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), workingDir_(QDir::currentPath()), chooseFolder_(ChooseFolder) {
    setObjectName(QStringLiteral("Tkuldes"));
    setWindowTitle(QStringLiteral("INTERFÉSZ"));

    auto* heading = new QLabel(QStringLiteral("JELENTÉS KÉSZÍTÉSE"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);

    rgbtip = new QGroupBox(QStringLiteral("Típus választás "), this);
    Name(rgbtip, QStringLiteral("rgbtip"), rgbtip->title());
    rgbtipItems = new QButtonGroup(this);
    auto* types = new QGridLayout(rgbtip);
    const QStringList items{QStringLiteral("Havi jelentés"), QStringLiteral("Negyedéves jelentés")};
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], rgbtip);
        // The id is the item's position, which rgbtipClick and Button1Click compare with
        // kQuarterly.
        rgbtipItems->addButton(item, i);
        types->addWidget(item, 0, i); // two columns
    }

    auto* choices = new QGridLayout;
    const auto addRow = [&](QLabel* label, QWidget* control, const char* name) {
        // An empty QGridLayout already reports one row, so the first control lands in row 1 and
        // row 0 stays empty.
        const int row = choices->rowCount();
        choices->addWidget(label, row, 0);
        choices->addWidget(control, row, 1);
        Name(control, QString::fromLatin1(name), label);
    };
    l_ev = new QComboBox(this);
    addRow(new QLabel(QStringLiteral("ÉV"), this), l_ev, "l_ev");
    lbho = new QLabel(QStringLiteral("HÓ"), this);
    lbho->setObjectName(QStringLiteral("lbho"));
    l_nev = new QComboBox(this);
    addRow(lbho, l_nev, "l_nev");
    cx_drive = new QComboBox(this);
    addRow(new QLabel(QStringLiteral("MEGHAJTÓ"), this), cx_drive, "cx_drive");
    // The newest year comes first, and the last entry is the first year that can be reported.
    for (int year = QDate::currentDate().year(); year >= domain::report::kFirstReportYear; --year)
        l_ev->addItem(QString::number(year));
    fillDestinations();

    fir = new QCheckBox(QStringLiteral("Létező fájl felülírása"), this);
    Name(fir, QStringLiteral("fir"), fir->text());
    csik = new QProgressBar(this);
    Name(csik, QStringLiteral("csik"), QString());
    csik->setMinimum(0);
    csik->setVisible(false);

    Button1 = new QPushButton(QStringLiteral("Indít"), this);
    Name(Button1, QStringLiteral("Button1"), Button1->text());
    Button2 = new QPushButton(QStringLiteral("Mégse"), this);
    Name(Button2, QStringLiteral("Button2"), Button2->text());
    // Without auto-default buttons, Enter pressed in a field neither starts the run nor cancels
    // the window.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(rgbtip);
    layout->addLayout(choices);
    layout->addWidget(fir);
    layout->addLayout(buttons);
    layout->addWidget(csik);

    // idClicked and activated fire on the user's actions only. Setting a button or an index from
    // code does not reach these slots, which is why FormClose calls rgbtipClick itself.
    connect(rgbtipItems, &QButtonGroup::idClicked, this, &Tkuldes::rgbtipClick);
    connect(cx_drive, &QComboBox::activated, this, &Tkuldes::cx_driveActivated);
    connect(Button1, &QPushButton::clicked, this, &Tkuldes::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    FormClose();
}

// The volumes as they are mounted now, then the entry that asks for a folder.
void Tkuldes::fillDestinations() {
    cx_drive->clear();
    for (const Destination& d : MountedDestinations())
        cx_drive->addItem(d.label, d.root);
    // This entry carries no data, and that is how cx_driveActivated tells it from a real
    // destination. It stays last in the list.
    cx_drive->addItem(QStringLiteral("Mappa választása…"));
    cx_drive->setCurrentIndex(0);
    // With no volume found, index 0 is the entry that asks, and the destination is empty until a
    // folder is chosen.
    lastDestination_ = 0;
}

// Handles a pick from the destination list. An entry with a path is just remembered; the one
// without a path asks for a folder, which is then added to the list or found in it.
void Tkuldes::cx_driveActivated(int index) {
    if (!cx_drive->itemData(index).toString().isEmpty()) {
        lastDestination_ = index;
        return;
    }
    const QString folder = chooseFolder_(this);
    if (folder.isEmpty()) {
        // Nothing was chosen, so the selection returns to the last destination instead of resting
        // on the entry that asks.
        cx_drive->setCurrentIndex(lastDestination_);
        return;
    }
    // The absolute, cleaned form gives one spelling per folder, so findData recognises one that is
    // already listed and no duplicate is added.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    int at = cx_drive->findData(path);
    if (at < 0) {
        // With two volumes the asking entry is at 2: the new folder takes index 2 and the asking
        // entry moves to 3. Earlier indexes do not shift.
        at = index; // before the entry that asks
        cx_drive->insertItem(at, QDir::toNativeSeparators(path), path);
    }
    cx_drive->setCurrentIndex(at);
    lastDestination_ = at;
}

// Refills the period list for the chosen type, dropping any earlier selection: 1 to 4 for
// quarters, 01 to 12 for months. Button1Click turns the shown text back into a number, so the
// entries must stay numeric.
void Tkuldes::rgbtipClick(int item) {
    l_nev->clear();
    if (item == kQuarterly) {
        lbho->setText(QStringLiteral("NEGYED"));
        for (int q = 1; q <= 4; ++q)
            l_nev->addItem(QString::number(q));
    } else {
        lbho->setText(QStringLiteral("HÓ"));
        for (int m = 1; m <= 12; ++m)
            l_nev->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        l_nev->setEnabled(true);
    }
    l_nev->setCurrentIndex(-1);
    // The label's text has changed between month and quarter, so the accessible name has to follow
    // it.
    l_nev->setAccessibleName(lbho->text());
}

// Clears year and period and returns to the monthly type. The destination and the overwrite box
// keep their state.
void Tkuldes::FormClose() {
    l_ev->setCurrentIndex(-1);
    rgbtipItems->button(kMonthly)->setChecked(true);
    rgbtipClick(kMonthly);
    l_nev->setEnabled(true);
    csik->setVisible(false);
}

// QDialog's accept() and reject() both end here, so one override resets the form for every way of
// closing.
void Tkuldes::done(int result) {
    FormClose();
    QDialog::done(result);
}

void Tkuldes::Button1Click() {
    files::ReportChoice choice;
    choice.type = rgbtipItems->checkedId() == kQuarterly ? files::ReportType::Quarterly
                                                         : files::ReportType::Monthly;
    // 0 stands for no selection, for the year as for the period; the run receives it as it is.
    choice.year = l_ev->currentIndex() < 0 ? 0 : l_ev->currentText().toInt();
    choice.period = l_nev->currentIndex() < 0 ? 0 : l_nev->currentText().toInt();
    choice.destination = cx_drive->currentData().toString();
    choice.overwrite = fir->isChecked();

    // Declared before the run that uses it, so it also outlives the run.
    WindowRunUi ui(this, csik);
    files::ReportRun run(db_, workingDir_, ui);
    if (freeSpace_)
        run.setFreeSpaceProbe(freeSpace_);
    const files::ReportRunResult result = run.run(choice);
    if (result.end != files::ReportRunResult::End::Finished)
        return;
    // The letters are shown before accept(), while this window is still open to be their parent.
    if (result.printLetters)
        showLetters(choice);
    accept();
}

void Tkuldes::showLetters(const files::ReportChoice& choice) {
    const auto period = choice.type == files::ReportType::Quarterly ? print::ReportPeriod::Quarter
                                                                    : print::ReportPeriod::Month;
    // The time is taken once, so all letters of a run are made for the same moment. Each letter
    // gets its own preview.
    for (const print::NamedLetter& letter : print::RunCoverLetters(
             db_, choice.year, period, choice.period, QDateTime::currentDateTime()))
        ShowPrintPreview(letter.report, this);
}

void OpenReportRun(store::Database& db, QWidget* parent) {
    Tkuldes window(db, parent);
    window.exec();
}

} // namespace dornave::ui
