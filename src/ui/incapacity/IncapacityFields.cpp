/*
 * Builds the tab widget of the incapacity entry form and translates between its fields and a
 * domain record. The constructor builds two data pages and the error page, then sets the empty
 * state with reset(). load() and show() write a record into the widgets and record() reads one
 * out; coded lists go through Fill(), CodeAt() and Select(). Page changes by mouse, key or
 * moveTo() pass through showPage(), so that the rule of the focused field can hold the user on its
 * page.
 */
#include "ui/incapacity/IncapacityFields.h"

#include "domain/common/Digits.h"
#include "domain/incapacity/IncapacityCodes.h"
#include "store/QtText.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/ErrorPage.h"
#include "ui/common/FieldColours.h"
#include "ui/common/Focus.h"
#include "ui/common/Naming.h"
#include "ui/common/TajEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>

#include <algorithm>
#include <span>

namespace dornave::ui {

using domain::CodeEntry;

namespace {

const QString Zero = QStringLiteral("0");
// Four blanks that reset() puts into b7. record() does not trim them, so szul_ev then arrives as
// four blanks and not as an empty string.
const QString NoBirthYear = QStringLiteral("    ");

// These wrappers turn the domain tables into spans, so that filling, reading and selecting share
// one type. A list must use the same table for all three, since its index is the position in that
// table.
std::span<const CodeEntry> Sexes() {
    return domain::kSexes;
}
std::span<const CodeEntry> Types() {
    return domain::kRelationshipTypes;
}
std::span<const CodeEntry> Categories() {
    return domain::kCategories;
}
std::span<const CodeEntry> Activities() {
    return domain::kActivities;
}
std::span<const CodeEntry> Characters() {
    return domain::kSickPayCharacters;
}

void Fill(QComboBox* list, std::span<const CodeEntry> entries) {
    for (const CodeEntry& e : entries)
        list->addItem(ToQString(e.text));
    // Adding the first item to an empty combo box selects it; this takes the selection away again,
    // so that nothing is preset.
    list->setCurrentIndex(-1);
}

// Turns the list position into the code of the entry, which need not be the position plus one: if
// the codes were 1, 2 and 4, index 2 would give 4. No selection gives no value rather than 0.
std::optional<int> CodeAt(const QComboBox* list, std::span<const CodeEntry> entries) {
    const int i = list->currentIndex();
    if (i < 0 || i >= int(entries.size()))
        return std::nullopt;
    return entries[std::size_t(i)].code;
}

// A code without a list entry selects nothing.
void Select(QComboBox* list, std::span<const CodeEntry> entries, std::optional<int> code) {
    // An empty code equals no entry, so it ends in -1 as well. If the codes were 1, 2 and 4, code
    // 4 would select index 2 and code 3 nothing.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const CodeEntry& e) { return code == e.code; });
    list->setCurrentIndex(found == entries.end() ? -1 : int(found - entries.begin()));
}

std::optional<int> Count(const QLineEdit* field) {
    // A text that ParseDigits() cannot read gives no value, which stays distinct from 0. The
    // narrowing to int loses nothing, because the fields read this way hold two or three digits,
    // 999 at most.
    const auto n = domain::ParseDigits(field->text().toStdString());
    if (!n)
        return std::nullopt;
    return int(*n);
}

std::optional<std::int64_t> Amount(const QLineEdit* field) {
    return domain::ParseDigits(field->text().toStdString());
}

template <typename T> QString Text(const std::optional<T>& value) {
    // A value of 0 is shown as "0"; only a missing value gives an empty text.
    return value ? QString::number(*value) : QString();
}

DigitsEdit* Digits(QWidget* parent, int length) {
    auto* field = new DigitsEdit(parent);
    field->setMaxLength(length);
    // A click selects the whole content, so typing replaces the 0 that reset() leaves in many of
    // these fields.
    SelectAllOnClick(field);
    return field;
}

DateEdit* DateField(QWidget* parent) {
    auto* field = new DateEdit(parent);
    SelectAllOnClick(field);
    return field;
}

// One row of a page: the label and its field(s).
void Row(QGridLayout* grid, QWidget* field, const char* name, const QString& label,
         QWidget* beside = nullptr) {
    auto* labelWidget = new QLabel(label, grid->parentWidget());
    // rowCount() is one past the last row, so each call appends below the one before. The label
    // can take the page from the layout because the layout was created on it.
    const int row = grid->rowCount();
    grid->addWidget(labelWidget, row, 0);
    grid->addWidget(field, row, 1);
    if (beside)
        grid->addWidget(beside, row, 2);
    Name(field, QString::fromLatin1(name), labelWidget);
}

} // namespace

IncapacityFields::IncapacityFields(QWidget* parent) : QTabWidget(parent) {
    addTab(buildBasicPage(), QStringLiteral("Alap adatok"));
    addTab(buildSickPayPage(), QStringLiteral("Táppénzes adatok"));
    // Needed before reset() below, which clears and hides this page and touches the fields of both
    // others.
    hiba = new ErrorPage(this);
    hiba->setObjectName(QStringLiteral("hiba"));
    addTab(hiba, QStringLiteral("HIBA"));
    // Clicks on the tabs are caught in eventFilter() before the tab bar changes the page itself.
    tabBar()->installEventFilter(this);
    // Only the character "5. Beteg gyermek ápolása" enables them.
    b21->setEnabled(false);
    b22->setEnabled(false);
    reset();
    // A new form starts with an empty birth year instead of the four blanks reset() has just
    // written.
    b7->setText(QString());
}

QWidget* IncapacityFields::buildBasicPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);

    b5 = new TajEdit(page);
    b5->setPadOnEnter(true);
    b5->setToolTip(QStringLiteral("Társadalombiztosítási Azonosító, 9 hosszú szám"));
    Row(grid, b5, "b5", QStringLiteral("TAJ"));

    nev = new QLineEdit(page);
    nev->setMaxLength(50);
    nev->setToolTip(QStringLiteral("A beteg neve. (Csak tájékoztató jellegű adat.)"));
    Row(grid, nev, "nev", QStringLiteral("Név"));

    b6 = new QComboBox(page);
    Fill(b6, Sexes());
    Row(grid, b6, "b6", QStringLiteral("Nem"));

    b7 = Digits(page, 4);
    b7->setToolTip(QStringLiteral("Születési évszám, 4 hosszú"));
    Row(grid, b7, "b7", QStringLiteral("Születési év"));

    b8 = new QComboBox(page);
    Fill(b8, Types());
    b8->setToolTip(
        QStringLiteral("Listából választható elem. A jelentendő szám begépelése is elegendő."));
    Row(grid, b8, "b8", QStringLiteral("BIZTOSÍTÁSI JOGVISZONY TÍPUSA:"));

    b10 = new QComboBox(page);
    Fill(b10, Categories());
    Row(grid, b10, "b10", QStringLiteral("KERESŐKÉPTELENSÉGI KATEGÓRIA:"));

    b9 = new QLineEdit(page);
    b9->setMaxLength(4);
    b9->setToolTip(QStringLiteral("4 jegyű kód, szükség esetén listából választható az értéke."));
    feorName = new QLabel(page);
    feorName->setObjectName(QStringLiteral("feorName"));
    Row(grid, b9, "b9", QStringLiteral("FEOR"), feorName);

    b11 = DateField(page);
    b12 = DateField(page);
    const QString ideje = QStringLiteral("KERESŐKÉPTELENSÉG IDEJE:");
    // b12 sits beside b11 in the third grid column. Row() names only its main field, so b12 gets
    // its name separately below.
    Row(grid, b11, "b11", ideje, b12);
    // One label for both: a reader tells the two dates apart by their names.
    b11->setAccessibleName(ideje + QStringLiteral(" kezdete"));
    Name(b12, QStringLiteral("b12"), ideje + QStringLiteral(" vége"));

    // The lengths bound the numbers: two digits allow 99 here, three allow 999 in b14 to b17, and
    // the seven of b18 allow 9999999.
    b13 = Digits(page, 2);
    Row(grid, b13, "b13", QStringLiteral("BETEGSZABADSÁG:"));
    b14 = Digits(page, 3);
    Row(grid, b14, "b14", QStringLiteral("50%-os*"));
    b15 = Digits(page, 3);
    Row(grid, b15, "b15", QStringLiteral("60%-os*"));
    b16 = Digits(page, 3);
    Row(grid, b16, "b16", QStringLiteral("KÓRHÁZI*"));
    b17 = Digits(page, 3);
    Row(grid, b17, "b17", QStringLiteral("BALESETI"));
    b18 = Digits(page, 7);
    Row(grid, b18, "b18", QStringLiteral("BETEGSZABADSÁGI ÖSSZEG:"));

    enap = new QLabel(page);
    Row(grid, enap, "enap", QStringLiteral("Elosztható napok:"));
    // The empty row after the last one takes the spare height, so that the fields stay together at
    // the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget* IncapacityFields::buildSickPayPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);

    b19 = new QComboBox(page);
    Fill(b19, Activities());
    Row(grid, b19, "b19", QStringLiteral("AKTÍV/PASSZÍV JOGÚ:"));
    b27 = Digits(page, 3);
    Row(grid, b27, "b27", QStringLiteral("PASSZÍV NAPOK SZÁMA"));
    b20 = new QComboBox(page);
    Fill(b20, Characters());
    Row(grid, b20, "b20", QStringLiteral("TÁPPÉNZ JELLEGE:"));
    b21 = new TajEdit(page);
    b21->setPadOnEnter(true);
    Row(grid, b21, "b21", QStringLiteral("GYERMEK TAJ SZÁMA:"));
    b22 = DateField(page);
    Row(grid, b22, "b22", QStringLiteral("GYERMEK SZÜLETÉSI DÁTUMA:"));
    // The digit range is not set here: IncapacityFieldRules sets it and adjusts it when b11
    // changes.
    b23 = Digits(page, 1);
    Row(grid, b23, "b23", QStringLiteral("ELLÁTÁS TÍPUSA:"));
    b24 = Digits(page, 1);
    b24->setDigitRange('1', '8');
    Row(grid, b24, "b24", QStringLiteral("EGYÉB JOGVISZONY:"));
    b25 = new DailyBaseEdit(page);
    SelectAllOnClick(b25);
    Row(grid, b25, "b25", QStringLiteral("TÁPPÉNZ ALAPJA (FT):"));
    b26 = Digits(page, 8);
    Row(grid, b26, "b26", QStringLiteral("TÁPPÉNZ BRUTTÓ ÖSSZEGE"));
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// Reads the widgets as they stand, without checking them: an incomplete date keeps its blanks, and
// a list without a selection gives no code. The key of the record is not filled in;
// IncapacityFieldRules::form() adds it.
domain::IncapacityRecord IncapacityFields::record() const {
    domain::IncapacityRecord r;
    r.taj = b5->taj().trimmed().toStdString();
    r.nev = nev->text().toStdString();
    r.nem = sex();
    r.szul_ev = b7->text().toStdString();
    r.bizt_jogv_tip = relationshipType();
    r.feor_kod = b9->text().toStdString();
    r.ker_kat = category();
    r.ker_kezd = ToStdString(b11->dateText());
    r.ker_veg = ToStdString(b12->dateText());
    r.betegszab = Count(b13);
    r.hatvan = Count(b14);
    r.hetven = Count(b15);
    r.korhazi = Count(b16);
    r.baleseti = Count(b17);
    r.szamf_ossz = Amount(b18);
    r.akt_passz = activity();
    r.passz_nap = Count(b27);
    r.tap_jel = sickPayCharacter();
    r.gy_taj = b21->taj().trimmed().toStdString();
    r.gy_szul_dat = ToStdString(b22->dateText());
    r.ell_tip = b23->text().toStdString();
    r.egyeb_jogv = b24->text().toStdString();
    r.tap_alap = ToStdString(b25->text());
    r.tp_osszeg = Amount(b26);
    return r;
}

void IncapacityFields::load(domain::IncapacityRecord r) {
    // show() without a previous record leaves this label alone, so the name of an earlier code is
    // removed here.
    feorName->clear();
    // A base that cannot be read shows as an empty field.
    const QString base = ToQString(r.tap_alap);
    // r is a copy, so the base can be rewritten before it is shown. A blank text skips
    // normalised(), and one that normalised() gives no value for becomes empty through value_or().
    r.tap_alap = ToStdString(
        base.trimmed().isEmpty() ? QString() : DailyBaseEdit::normalised(base).value_or(QString()));
    show(r, nullptr);
}

void IncapacityFields::show(const domain::IncapacityRecord& r,
                            const domain::IncapacityRecord* shown) {
    using domain::IncapacityRecord;
    // Compares r with the record read earlier, not with the widgets; a null shown writes every
    // field. A field that is skipped keeps its cursor and selection and sends no textChanged.
    const auto changed = [&](auto IncapacityRecord::*member) {
        return !shown || shown->*member != r.*member;
    };
    if (changed(&IncapacityRecord::taj))
        b5->setTaj(ToQString(r.taj));
    if (changed(&IncapacityRecord::nev))
        nev->setText(ToQString(r.nev));
    if (changed(&IncapacityRecord::nem))
        Select(b6, Sexes(), r.nem);
    if (changed(&IncapacityRecord::szul_ev))
        b7->setText(ToQString(r.szul_ev));
    if (changed(&IncapacityRecord::bizt_jogv_tip))
        Select(b8, Types(), r.bizt_jogv_tip);
    if (changed(&IncapacityRecord::ker_kat))
        Select(b10, Categories(), r.ker_kat);
    if (changed(&IncapacityRecord::feor_kod)) {
        b9->setText(ToQString(r.feor_kod));
        // The name belonged to the old code. load() passes no earlier record and has cleared the
        // label already.
        if (shown)
            feorName->clear();
    }
    if (changed(&IncapacityRecord::ker_kezd))
        b11->setText(ToQString(r.ker_kezd));
    if (changed(&IncapacityRecord::ker_veg))
        b12->setText(ToQString(r.ker_veg));
    // Pairs each count with its field so that one loop serves them; a count missing in r empties
    // its field through Text().
    const std::pair<std::optional<int> IncapacityRecord::*, QLineEdit*> counts[] = {
        {&IncapacityRecord::betegszab, b13}, {&IncapacityRecord::hatvan, b14},
        {&IncapacityRecord::hetven, b15},    {&IncapacityRecord::korhazi, b16},
        {&IncapacityRecord::baleseti, b17},  {&IncapacityRecord::passz_nap, b27},
    };
    for (const auto& [member, field] : counts)
        if (changed(member))
            field->setText(Text(r.*member));
    if (changed(&IncapacityRecord::szamf_ossz))
        b18->setText(Text(r.szamf_ossz));
    if (changed(&IncapacityRecord::akt_passz))
        Select(b19, Activities(), r.akt_passz);
    if (changed(&IncapacityRecord::tap_jel))
        Select(b20, Characters(), r.tap_jel);
    if (changed(&IncapacityRecord::gy_taj))
        b21->setTaj(ToQString(r.gy_taj));
    if (changed(&IncapacityRecord::gy_szul_dat))
        b22->setText(ToQString(r.gy_szul_dat));
    if (changed(&IncapacityRecord::ell_tip))
        b23->setText(ToQString(r.ell_tip));
    if (changed(&IncapacityRecord::egyeb_jogv))
        b24->setText(ToQString(r.egyeb_jogv));
    if (changed(&IncapacityRecord::tap_alap))
        b25->setText(ToQString(r.tap_alap));
    if (changed(&IncapacityRecord::tp_osszeg))
        b26->setText(Text(r.tp_osszeg));
}

void IncapacityFields::reset() {
    // Each group has its own empty state: lists lose their selection, dates get the empty date
    // text, and counts and amounts show 0, except b27, which is cleared with the text fields.
    for (QComboBox* list : {b6, b8, b10, b19, b20})
        list->setCurrentIndex(-1);
    for (TajEdit* taj : {b5, b21})
        taj->setTaj(QString());
    for (DateEdit* date : {b11, b12, b22})
        date->setText(DateEdit::EmptyText);
    for (QLineEdit* empty : {nev, b9, static_cast<QLineEdit*>(b27), static_cast<QLineEdit*>(b23),
                             static_cast<QLineEdit*>(b24)})
        empty->clear();
    for (DigitsEdit* zero : {b13, b14, b15, b16, b17, b18, b26})
        zero->setText(Zero);
    b7->setText(NoBirthYear);
    b25->setText(DailyBaseEdit::Zero);
    enap->setText(Zero);
    feorName->clear();
    // A rule may have disabled these two for the last record. The enabled state of the other
    // fields is not touched here.
    b9->setEnabled(true);
    b27->setEnabled(true);
    FieldColours::clear(b8);
    hiba->clear();
    hiba->setPageVisible(false);
    // Set directly and not through showPage(), whose refusal would otherwise leave the form on
    // another page.
    setCurrentIndex(0);
}

bool IncapacityFields::moveTo(QWidget* field) {
    // The parent of the field has to be the page itself, as indexOf() finds only pages. The result
    // is false when the current page may not be left, or when the field does not take the focus,
    // as a disabled one does not.
    if (!showPage(indexOf(field->parentWidget())))
        return false;
    FocusField(field);
    return window()->focusWidget() == field;
}

bool IncapacityFields::showPage(int index) {
    if (index == currentIndex())
        return true;
    // Hiding a page with the focus in it would move the focus while the page is half gone; the
    // tab bar takes it first, so that the field's rule runs (and may refuse) on a shown page.
    const QWidget* focused = window()->focusWidget();
    // With the focus outside the current page there is no field to leave, and the page simply
    // changes.
    if (focused && currentWidget()->isAncestorOf(focused)) {
        tabBar()->setFocus(Qt::OtherFocusReason);
        // If the tab bar does not hold the focus now, the field was not let go, and the page
        // stays.
        if (window()->focusWidget() != tabBar())
            return false;
    }
    setCurrentIndex(index);
    return true;
}

bool IncapacityFields::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tabBar() || event->type() != QEvent::MouseButtonPress)
        return false;
    const int index = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // A press beside the tabs or on the current one goes on to the tab bar, as no page would
    // change.
    if (index < 0 || index == currentIndex())
        return false;
    // The press is consumed even when showPage() refuses; passed on, it would let the tab bar
    // switch the page by itself.
    showPage(index);
    return true;
}

void IncapacityFields::keyPressEvent(QKeyEvent* event) {
    // A flag test and not a comparison, because Ctrl+Shift+Tab arrives as Key_Backtab with Shift
    // set as well.
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    int step = 0;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown))
        step = 1;
    else if (control && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp))
        step = -1;
    if (step == 0) {
        // Other keys go to the base class. The page keys must not, since QTabWidget changes pages
        // on Ctrl+Tab without asking showPage().
        QTabWidget::keyPressEvent(event);
        return;
    }
    // Hidden pages are skipped and there is no wrap-around: going forward from page 1 with the
    // error page hidden, i = 2 is passed over and i = 3 ends the loop.
    for (int i = currentIndex() + step; i >= 0 && i < count(); i += step) {
        if (isTabVisible(i)) {
            showPage(i);
            break;
        }
    }
    // Accepted even when there was no page to go to, so that the key does not travel on to the
    // parent.
    event->accept();
}

std::optional<int> IncapacityFields::sex() const {
    return CodeAt(b6, Sexes());
}

std::optional<int> IncapacityFields::relationshipType() const {
    return CodeAt(b8, Types());
}

std::optional<int> IncapacityFields::category() const {
    return CodeAt(b10, Categories());
}

std::optional<int> IncapacityFields::activity() const {
    return CodeAt(b19, Activities());
}

std::optional<int> IncapacityFields::sickPayCharacter() const {
    return CodeAt(b20, Characters());
}

void IncapacityFields::setSex(std::optional<int> code) {
    // A code outside the list, or none, clears the selection.
    Select(b6, Sexes(), code);
}

bool IncapacityFields::categoryIn(std::initializer_list<int> codes) const {
    const auto c = category();
    // With no category chosen the answer is false, whatever the codes.
    return c && std::find(codes.begin(), codes.end(), *c) != codes.end();
}

} // namespace dornave::ui
