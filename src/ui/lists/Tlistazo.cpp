/*
 * Builds and runs the dialog that shows stored cases on one ListPage per case kind, steps through
 * their rows and prints them. The tab widget's current page is the shared state: the buttons, the
 * position label and the printout act on whichever ListPage is in front. browse() and pick() set
 * picking_ before exec(), showEvent() resets picked_ and the pages as the window opens, the bezar_
 * button fills picked_, and done() puts back the browsing state before pick() reads the result.
 */
#include "ui/lists/Tlistazo.h"

#include "print/CaseListReport.h"
#include "ui/app/StoreErrorReport.h"
#include "ui/common/Naming.h"
#include "ui/lists/ListPage.h"
#include "ui/lists/Tfrmseg.h"
#include "ui/print/PrintPreview.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace dornave::ui {

using domain::CaseKind;

namespace {

const QString kBezar = QStringLiteral("Bezár");
const QString kAtemel = QStringLiteral("Átemel");

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    Name(b, QLatin1String(name), b->text());
    b->setAutoDefault(true); // Enter presses the button that has the focus
    return b;
}

QString PageCaption(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return QStringLiteral("CSED esetek");
    case CaseKind::Gyed:
        return QStringLiteral("GYED esetek");
    }
    return QStringLiteral("Keresőképtelenségi esetek");
}

} // namespace

Tlistazo::Tlistazo(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), tabs_(new QTabWidget(this)), position_(new QLabel(this)),
      tablazatos_(new QCheckBox(QStringLiteral("Táblázatos forma"), this)),
      bezar_(Button(this, "Button2", "Bezár")),
      preview_([this](const print::BandedReport& report) { ShowPrintPreview(report, this); }),
      clock_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("Tlistazo"));
    setWindowTitle(QStringLiteral("Listázás / Keresés"));
    resize(1000, 640);
    auto* heading = new QLabel(QStringLiteral("KERESÉSI FELTÉTELEK"), this);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    for (CaseKind kind : domain::kAllCaseKinds) {
        // The kind's numeric value is the index, so the kinds must run from 0 to 2 to fit the
        // three slots of pages_; page() looks them up the same way.
        pages_[std::size_t(kind)] = new ListPage(db, kind, tabs_);
        tabs_->addTab(pages_[std::size_t(kind)], PageCaption(kind));
        connect(pages_[std::size_t(kind)], &ListPage::positionChanged, this,
                &Tlistazo::updatePosition);
    }
    auto* note = new QLabel(print::kRateNote, pages_[0]);
    note->setObjectName(QStringLiteral("megjegyzes"));
    pages_[0]->layout()->addWidget(note);
    note->setWordWrap(true);
    note->setMaximumWidth(160);
    position_->setObjectName(QStringLiteral("pozicio"));
    Name(tablazatos_, QStringLiteral("CheckBox8"), tablazatos_->text());

    QPushButton* listaz = Button(this, "Button1", "Listáz");
    QPushButton* elso = Button(this, "Button5", "Első");
    QPushButton* elozo = Button(this, "Button3", "Előző");
    QPushButton* kovetkezo = Button(this, "Button4", "Következő");
    QPushButton* utolso = Button(this, "Button6", "Utolsó");
    connect(listaz, &QPushButton::clicked, this, &Tlistazo::list);
    connect(elso, &QPushButton::clicked, this, [this] { move(0); });
    connect(elozo, &QPushButton::clicked, this, [this] { move(currentPage().currentRow() - 1); });
    connect(kovetkezo, &QPushButton::clicked, this,
            [this] { move(currentPage().currentRow() + 1); });
    connect(utolso, &QPushButton::clicked, this, [this] { move(currentPage().count() - 1); });
    connect(tablazatos_, &QCheckBox::toggled, this,
            [this](bool on) { currentPage().showGrid(on); });
    // Connected after the tabs are added: QTabWidget emits currentChanged for the first tab, which
    // would run pageChanged() in the middle of construction.
    connect(tabs_, &QTabWidget::currentChanged, this, &Tlistazo::pageChanged);
    connect(bezar_, &QPushButton::clicked, this, [this] {
        // Read before accept(), because accept() ends in done(), which clears picking_. An empty
        // record leaves picked_ unset, yet the window still closes.
        if (picking_) {
            const store::Row record = currentPage().currentRecord();
            if (!record.isEmpty())
                picked_ = PickedRecord{currentPage().kind(), record.value("ev").toString(),
                                       record.value("negyed").toString(),
                                       record.value("sorszam").toInt()};
        }
        accept();
    });

    auto* controls = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{listaz, elso, elozo, kovetkezo, utolso,
                                                      position_, tablazatos_})
        controls->addWidget(w);
    controls->addStretch();
    controls->addWidget(bezar_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(tabs_, 1);
    layout->addLayout(controls);
    updatePosition();
}

ListPage& Tlistazo::page(CaseKind kind) const {
    return *pages_[std::size_t(kind)];
}

ListPage& Tlistazo::currentPage() const {
    // The cast holds because the constructor puts nothing but ListPage widgets into tabs_.
    return *static_cast<ListPage*>(tabs_->currentWidget());
}

void Tlistazo::setPreview(Preview preview) {
    preview_ = std::move(preview);
}

void Tlistazo::setClock(std::function<QDateTime()> clock) {
    clock_ = std::move(clock);
}

void Tlistazo::browse() {
    picking_ = false;
    exec();
}

std::optional<PickedRecord> Tlistazo::pick(CaseKind kind) {
    for (ListPage* p : pages_)
        ReportStoreErrors(this, [p] { p->clearTableFilter(); });
    picking_ = true;
    bezar_->setText(kAtemel);
    // The page is chosen before locking, since setPageLocked() spares the tab that is current. For
    // the other kinds the argument is false and every tab is enabled.
    tabs_->setCurrentWidget(&page(kind));
    setPageLocked(kind == CaseKind::Incapacity);
    exec();
    // picked_ can only come from this run, as showEvent() emptied it. Directly connected slots of
    // recordPicked run before the caller gets the result.
    if (picked_)
        emit recordPicked(*picked_);
    return picked_;
}

void Tlistazo::showEvent(QShowEvent* event) {
    picked_.reset();
    for (ListPage* p : pages_) {
        p->resetDates(clock_().date());
        ReportStoreErrors(this, [p] { p->refresh(); });
    }
    tablazatos_->setChecked(false);
    currentPage().showGrid(false);
    updatePosition();
    QDialog::showEvent(event);
}

// Accepting, rejecting and closing the window all end here, so the next opening starts unlocked
// and with the "Bezár" caption however this one ended.
void Tlistazo::done(int result) {
    picking_ = false;
    bezar_->setText(kBezar);
    setPageLocked(false);
    QDialog::done(result);
}

void Tlistazo::setPageLocked(bool locked) {
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabEnabled(i, !locked || i == tabs_->currentIndex());
}

void Tlistazo::pageChanged() {
    tablazatos_->setChecked(false);
    // setChecked() emits toggled only on a change, so the page is reset directly as well. Say the
    // grid is on for page A and the user goes to B: the box unticks and B is reset. Back on A the
    // box is already clear, and only this call turns A's grid off.
    currentPage().showGrid(false);
    updatePosition();
}

// The row is not clamped here: "Előző" on row 0 asks for -1, which ListPage::moveTo() receives as
// it is.
void Tlistazo::move(int row) {
    currentPage().moveTo(row);
    updatePosition();
}

void Tlistazo::updatePosition() {
    position_->setText(currentPage().position());
}

void Tlistazo::list() {
    Tfrmseg order(this);
    const auto chosen = order.chooseOrder();
    if (!chosen)
        return;
    // The report is a temporary that lives only until preview_ returns, so a replacement preview
    // must not keep a reference to it.
    ReportStoreErrors(this, [&] {
        preview_(print::CaseListReport(db_, currentPage().kind(), currentPage().listFilter(),
                                       *chosen, clock_()));
    });
}

} // namespace dornave::ui
