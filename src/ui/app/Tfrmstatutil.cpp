/*
 * Runs two maintenance jobs, adding unique keys and replacing reference tables, on a database the
 * user picks. The path labels hold the current choices, and both jobs read them when started.
 * onChosenDatabase() turns the target path into an open connection, passes it to the job and
 * reports store errors in one place. The jobs run synchronously in the window's thread, so
 * progress shows only where the callbacks repaint. Indexing results appear on status buttons that
 * are matched to tables through kStatusButtons.
 */
#include "ui/app/Tfrmstatutil.h"

#include "store/CaseTables.h"
#include "store/Database.h"
#include "store/OlderDatabase.h"
#include "store/StoreError.h"
#include "store/StoreSettings.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

using domain::CaseKind;

const QString kDatabaseFilter = QStringLiteral("DORNAVE7 adatbázis (stat7.db *.db)");
const QString kReferenceFilter = QStringLiteral("DORNAVE7 törzsek (torzsek.mdb *.mdb *.db)");
const QString kUtilConnection = QStringLiteral("kStatUtil");

// The status buttons: the three period logs, then the three case tables, each naming its kind.
struct StatusButton {
    const char* systemName;
    CaseKind kind;
    bool log;
};
// The order counts: the constructor appends one button to status_ per entry, and showOutcome()
// uses the same index for both. Gyed comes before Csed here.
const StatusButton kStatusButtons[] = {
    {"naplo1", CaseKind::Incapacity, true}, {"naplo2", CaseKind::Gyed, true},
    {"naplo3", CaseKind::Csed, true},       {"teny1", CaseKind::Incapacity, false},
    {"teny2", CaseKind::Gyed, false},       {"teny3", CaseKind::Csed, false},
};

// Takes the table name from store::TablesFor(), so the buttons follow the store's naming and
// showOutcome() can compare by name.
QString TableOf(const StatusButton& b) {
    const store::CaseTables tables = store::TablesFor(b.kind);
    return b.log ? tables.log : tables.cases;
}

// The open dialog of both paths, with the filter of the one asked for preselected.
QString ChooseFile(QWidget* parent, QString filter) {
    return ChooseFileToOpen(parent, QStringLiteral("Kereső ablak"), QString(),
                            kDatabaseFilter + QStringLiteral(";;") + kReferenceFilter, filter);
}

QLabel* Bold(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The default chooser captures this to use the window as the dialog's parent. setFileChooser() can
// replace it, and both path buttons then use the replacement.
Tfrmstatutil::Tfrmstatutil(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db),
      choose_([this](const QString& filter) { return ChooseFile(this, filter); }) {
    setObjectName(QStringLiteral("frmstatutil"));
    setWindowTitle(QStringLiteral("STAT UTIL"));

    auto* heading = Bold(QStringLiteral("ÁLLOMÁNY KARBANTARTÁS"), this);
    heading->setAlignment(Qt::AlignCenter);

    auto* paths = new QGridLayout;
    // Adds one line with a caption, a path label and a "..." button, and returns the last two for
    // the caller to keep and connect. rowCount() is one past the last row, so each call lands
    // below the previous one.
    const auto pathRow = [&](const QString& text, const char* name, const char* chooserName) {
        const int row = paths->rowCount();
        auto* label = new QLabel(text, this);
        auto* path = new QLabel(this);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        path->setMinimumWidth(360);
        Name(path, QString::fromLatin1(name), label);
        auto* chooser = new QPushButton(QStringLiteral("..."), this);
        Name(chooser, QString::fromLatin1(chooserName), label->text());
        paths->addWidget(label, row, 0);
        paths->addWidget(path, row, 1);
        paths->addWidget(chooser, row, 2);
        return std::pair{path, chooser};
    };
    const auto [utvonal, tallozas] =
        pathRow(QStringLiteral("Az adatbázis elérési helye:"), "utvonal", "tallozas");
    const auto [torzsutvonal, torzstallozas] =
        pathRow(QStringLiteral("Új törzs elérési helye:"), "torzsutvonal", "torzstallozas");
    utvonal_ = utvonal;
    torzsutvonal_ = torzsutvonal;
    // The label is the only place the target path is kept. It is shown with native separators, so
    // onChosenDatabase() has to convert it back before use.
    utvonal_->setText(QDir::toNativeSeparators(db_.path()));

    auto* logs = new QGroupBox(QStringLiteral("Indexek létrehozása a Napló táblákon"), this);
    auto* cases = new QGroupBox(QStringLiteral("Indexek létrehozása a Tény táblákon"), this);
    auto* logRow = new QHBoxLayout(logs);
    auto* caseRow = new QHBoxLayout(cases);
    for (const StatusButton& b : kStatusButtons) {
        auto* button = new QToolButton(b.log ? logs : cases);
        const QString kind = store::DisplayNameOf(b.kind);
        Name(button, QString::fromLatin1(b.systemName), kind + u' ' + TableOf(b));
        button->setIconSize(QSize(24, 24));
        // Stays hidden until showOutcome() has a result for its table, so no state is suggested
        // before indexing has run.
        button->setVisible(false);
        // kind is captured by value because it is local to one pass of the loop, while the click
        // comes much later.
        connect(button, &QToolButton::clicked, this,
                [this, kind] { MessageBox::inform(this, MessageBox::Caption::None, kind); });
        (b.log ? logRow : caseRow)->addWidget(button);
        status_ << button;
    }
    logRow->addStretch();
    caseRow->addStretch();

    frissitesinaplo_ = new QPlainTextEdit(this);
    frissitesinaplo_->setReadOnly(true);
    frissitesinaplo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* logLabel = new QLabel(QStringLiteral("Frissítési napló:"), this);
    Name(frissitesinaplo_, QStringLiteral("frissitesinaplo"), logLabel);
    tabla_ = new QLabel(this);
    tabla_->setObjectName(QStringLiteral("tabla"));
    rekordszam_ = new QLabel(this);
    rekordszam_->setObjectName(QStringLiteral("rekordszam"));
    masolt_ = new QLabel(this);
    masolt_->setObjectName(QStringLiteral("masolt"));
    folyamat_ = new QProgressBar(this);
    Name(folyamat_, QStringLiteral("folyamat"), QStringLiteral("Frissítés"));
    // A range of 0 to 0 would make the bar show a busy animation; 0 to 1 with the value 0 shows an
    // empty bar.
    folyamat_->setRange(0, 1);
    folyamat_->setValue(0);
    auto* counts = new QHBoxLayout;
    counts->addWidget(tabla_, 1);
    counts->addWidget(rekordszam_);
    counts->addWidget(masolt_);

    indexeles_ = new QPushButton(QStringLiteral("Indexelés"), this);
    Name(indexeles_, QStringLiteral("indexeles"), indexeles_->text());
    frissites_ = new QPushButton(QStringLiteral("Frissítés"), this);
    Name(frissites_, QStringLiteral("frissites"), frissites_->text());
    // runRefresh() needs a reference path, and the label is still empty here. chooseReference()
    // enables the button once a file has been picked.
    frissites_->setEnabled(false);
    bezar_ = new QPushButton(QStringLiteral("Bezár"), this);
    Name(bezar_, QStringLiteral("bezar"), bezar_->text());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(indexeles_);
    buttons->addWidget(frissites_);
    buttons->addStretch();
    buttons->addWidget(bezar_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(paths);
    layout->addWidget(logs);
    layout->addWidget(cases);
    layout->addWidget(logLabel);
    layout->addWidget(frissitesinaplo_, 1);
    layout->addLayout(counts);
    layout->addWidget(folyamat_);
    layout->addLayout(buttons);
    setMinimumSize(640, 520);

    connect(tallozas, &QPushButton::clicked, this, &Tfrmstatutil::chooseDatabase);
    connect(torzstallozas, &QPushButton::clicked, this, &Tfrmstatutil::chooseReference);
    connect(indexeles_, &QPushButton::clicked, this, &Tfrmstatutil::runIndexing);
    connect(frissites_, &QPushButton::clicked, this, &Tfrmstatutil::runRefresh);
    connect(bezar_, &QPushButton::clicked, this, &QDialog::accept);
    indexeles_->setFocus();
}

Tfrmstatutil::~Tfrmstatutil() = default;

void Tfrmstatutil::chooseDatabase() {
    const QString file = choose_(kDatabaseFilter);
    if (!file.isEmpty())
        utvonal_->setText(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
}

void Tfrmstatutil::chooseReference() {
    const QString file = choose_(kReferenceFilter);
    // A cancelled dialog keeps the earlier path and leaves the refresh button as it was.
    if (file.isEmpty())
        return;
    torzsutvonal_->setText(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    frissites_->setEnabled(true);
}

// Runs job on the database named in the path label. Store errors thrown while opening it, or by
// the job itself, end in the same message box; other exceptions pass through. The job must be
// finished with its database when it returns, because a separately opened one is destroyed at the
// end of the try block.
template <typename Job> void Tfrmstatutil::onChosenDatabase(Job job) {
    const QString path = QDir::fromNativeSeparators(utvonal_->text());
    try {
        // Canonical paths resolve symbolic links and ".." parts, so another spelling of the
        // program's own file still uses the open connection instead of a second one to the same
        // file.
        if (QFileInfo(path).canonicalFilePath() == QFileInfo(db_.path()).canonicalFilePath()) {
            job(db_);
            return;
        }
        // The separate connection name keeps this database apart from the program's own
        // connection, which stays open meanwhile.
        store::Database other(kUtilConnection);
        other.open(path, store::StoreSettings::Load().password);
        job(other);
    } catch (const store::StoreError& e) {
        MessageBox::inform(this, MessageBox::Caption::Hiba, e.message());
    }
}

void Tfrmstatutil::runIndexing() {
    onChosenDatabase([this](store::Database& db) {
        const QList<store::IndexOutcome> outcomes = store::AddUniqueKeys(db);
        for (const store::IndexOutcome& outcome : outcomes)
            showOutcome(outcome);
    });
}

// Marks the button whose table the outcome names. An outcome for a table without a button changes
// nothing here.
void Tfrmstatutil::showOutcome(const store::IndexOutcome& outcome) {
    const QString table = QString::fromLatin1(outcome.key->table);
    for (int b = 0; b < status_.size(); ++b) {
        if (TableOf(kStatusButtons[b]) != table)
            continue;
        QToolButton* button = status_[b];
        button->setIcon(style()->standardIcon(outcome.done() ? QStyle::SP_DialogApplyButton
                                                             : QStyle::SP_MessageBoxCritical));
        const QString state = outcome.done() ? QStringLiteral("kész") : QStringLiteral("hiba");
        button->setAccessibleDescription(state);
        button->setToolTip(outcome.done() ? table + QStringLiteral(": kész")
                                          : table + QStringLiteral(": ") + outcome.reason);
        // Shown last, when icon, description and tooltip already fit the result.
        button->setVisible(true);
    }
}

// The old log is cleared first, so messages of an earlier run cannot be taken for this one's, even
// if opening a database fails.
void Tfrmstatutil::runRefresh() {
    frissitesinaplo_->clear();
    onChosenDatabase([this](store::Database& db) {
        // Opened inside the job so that a StoreError from the reference file reaches the handler
        // in onChosenDatabase(). The target is therefore open before the reference is tried.
        const auto reference =
            store::OlderDatabase::Open(QDir::fromNativeSeparators(torzsutvonal_->text()),
                                       store::StoreSettings::Load().password);
        store::RefreshEvents events;
        events.tableStarted = [this](const QString& table, int rows) {
            tabla_->setText(table);
            rekordszam_->setText(QStringLiteral("%1 rekord").arg(rows));
            masolt_->setText(QStringLiteral("0"));
            // An empty table would give the range 0 to 0, which is the busy animation; qMax makes
            // it 0 to 1.
            folyamat_->setRange(0, qMax(rows, 1));
            folyamat_->setValue(0);
            repaint(); // the copy keeps the event loop waiting
        };
        events.rowCopied = [this](int copied) {
            masolt_->setText(QString::number(copied));
            folyamat_->setValue(copied);
            // Repainting at each row would slow the copy. With 120 rows reported one by one, the
            // window is redrawn at 50 and 100, and the rest shows at the next repaint.
            if (copied % 50 == 0)
                repaint();
        };
        events.logged = [this](const QString& line) {
            frissitesinaplo_->appendPlainText(line);
            repaint();
        };
        // The callbacks capture this and run during this call, while exec() keeps the window
        // alive.
        store::RefreshReferenceTables(db, *reference, events);
    });
}

void OpenMaintenance(store::Database& db, QWidget* parent) {
    // The window can live on the stack because exec() returns only after it has been closed.
    Tfrmstatutil window(db, parent);
    window.exec();
}

} // namespace dornave::ui
