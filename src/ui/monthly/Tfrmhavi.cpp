/*
 * Runs the entry form for one month's counters, from a row supplied by the caller to the row
 * written to the store. openMonth() takes over the setup and fills the fields; from then on the
 * fields hold the current values, and row() and showRow() convert between them and a MonthlyRow.
 * Editing refreshes the totals, leaving a field normalises it, and save() runs the checks, asks
 * about their findings and passes on to store(). setup_ decides the key, the closed fields and
 * whether a row is appended or updated, so openMonth() has to come before exec().
 */
#include "ui/monthly/Tfrmhavi.h"

#include "domain/monthly/MonthlyChecks.h"
#include "store/MonthlyRows.h"
#include "store/StoreError.h"
#include "ui/common/CloseGuard.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/ErrorPage.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/monthly/CounterEdit.h"
#include "ui/monthly/MonthlyFields.h"
#include "ui/monthly/Utf8.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

using namespace domain::monthly;

QLabel* ValueLabel(const char* systemName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(systemName));
    return label;
}

} // namespace

Tfrmhavi::Tfrmhavi(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), guard_(new CloseGuard(this)), rules_(new FieldExitRules(this)),
      navigator_(new EnterNavigator(this)) {
    setObjectName(QStringLiteral("Tfrmhavi"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    pc_ = new QTabWidget(this);
    pc_->setObjectName(QStringLiteral("pc"));
    fields_ = std::make_unique<MonthlyFields>(pc_);
    layout->addWidget(pc_, 1);

    auto* buttons = new QHBoxLayout;
    btnment_ = new QPushButton(QStringLiteral("Mentés / Kilépés"), this);
    btnment_->setObjectName(QStringLiteral("btnment"));
    btnmegse_ = new QPushButton(QStringLiteral("Mégse"), this);
    btnmegse_->setObjectName(QStringLiteral("btnmegse"));
    buttons->addStretch();
    buttons->addWidget(btnment_);
    buttons->addWidget(btnmegse_);
    layout->addLayout(buttons);

    for (CounterEdit* edit : fields_->inOrder()) {
        // Totals are computed, so they take no input, no focus and no exit rule.
        if (IsTotal(edit->objectName().toStdString())) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        rules_->setRule(edit, [this, edit] { return leave(edit); });
        navigator_->setNext(edit, [this, edit] { return forward(edit); });
        // textEdited is emitted for the user's edits only, so the setText() calls in
        // recomputeTotals() do not start it again.
        connect(edit, &QLineEdit::textEdited, this, &Tfrmhavi::recomputeTotals);
    }
    rules_->addExit(btnmegse_);
    resize(920, 720);
    connect(btnment_, &QPushButton::clicked, this, &Tfrmhavi::save);
    connect(btnmegse_, &QPushButton::clicked, this, [this] {
        if (MessageBox::show(this, MessageBox::Caption::Figyelmeztetes,
                             QStringLiteral("Biztosan kilép mentés nélkül! Az eddig rögzített "
                                            "adatok elvesznek"),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::No)
            guard_->close();
    });
    reset();
}

Tfrmhavi::~Tfrmhavi() = default;

QWidget* Tfrmhavi::buildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    lblksh_ = ValueLabel("lblksh", header);
    lblho_ = ValueLabel("lblho", header);
    lbljogv_ = ValueLabel("lbljogv", header);
    lbljogvnev_ = ValueLabel("lbljogvnev", header);
    lblmod_ = ValueLabel("lblmod", header);
    // Stays hidden and carries the mode as text: "0" for a new row, "1" for a modification.
    modosit_ = ValueLabel("modosit", header);
    modosit_->hide();
    grid->addWidget(new QLabel(QStringLiteral("KSH számjel:"), header), 0, 0);
    grid->addWidget(lblksh_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Aktuális hónap:"), header), 1, 0);
    grid->addWidget(lblho_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Jogviszony kódja"), header), 2, 0);
    grid->addWidget(lbljogv_, 2, 1);
    grid->addWidget(lbljogvnev_, 2, 2);
    QFont bold = lblmod_->font();
    bold.setBold(true);
    lblmod_->setFont(bold);
    grid->addWidget(lblmod_, 0, 3, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(2, 1);
    return header;
}

void Tfrmhavi::openMonth(const QString& kshSzam, const EntrySetup& setup) {
    // Set first because row(), forward() and store() read the key, the open fields and the mode
    // from here.
    setup_ = setup;
    stored_ = false;
    const bool isNew = setup.mode == EntryMode::New;
    lblksh_->setText(kshSzam);
    lblho_->setText(QString::fromStdString(setup.row.targyho));
    lbljogv_->setText(QString::fromStdString(setup.row.fogl_jell));
    lbljogvnev_->setText(Utf8(CategoryName(setup.row.fogl_jell)));
    lblmod_->setText(isNew ? QStringLiteral("Új felvitel") : QStringLiteral("Módosítás"));
    modosit_->setText(isNew ? QStringLiteral("0") : QStringLiteral("1"));
    fields_->showYear(setup.year(), setup.month());
    for (CounterEdit* edit : fields_->inOrder())
        edit->setEnabled(!setup.closed.contains(edit->objectName().toStdString()));
    showRow(setup.row);
    fields_->showFirstPage();
    FocusField(fields_->inOrder().first());
}

MonthlyRow Tfrmhavi::row() const {
    // The key comes from the setup and not from the header labels; the counters' texts go in as
    // they stand, even while one is no number.
    MonthlyRow r{setup_.row.targyho, setup_.row.fogl_jell, {}};
    for (const CounterEdit* edit : fields_->inOrder())
        r.set(edit->objectName().toStdString(), edit->text().toStdString());
    return r;
}

void Tfrmhavi::showRow(const MonthlyRow& r) {
    for (CounterEdit* edit : fields_->inOrder())
        edit->setText(QString::fromStdString(r.text(edit->objectName().toStdString())));
}

void Tfrmhavi::recomputeTotals() {
    MonthlyRow r = row();
    RecomputeTotals(r);
    // Only the totals are written back, so the field being typed in keeps its text and cursor.
    for (std::string_view total : kTotals)
        fields_->counter(Utf8(total))->setText(QString::fromStdString(r.text(total)));
}

// Returns false and leaves the text alone when it is no number. Otherwise a text that differs from
// its normal form is replaced by it, and the totals are recomputed explicitly because setText()
// does not emit textEdited.
bool Tfrmhavi::leave(CounterEdit* field) {
    const QString text = field->text();
    const auto normalised = NormalisedCounter(text.toStdString());
    if (!normalised) {
        MessageBox::inform(this, MessageBox::Caption::Hiba,
                           QString::fromStdString(NotANumberMessage(text.toStdString())));
        return false;
    }
    if (field->text() != QString::fromStdString(*normalised)) {
        field->setText(QString::fromStdString(*normalised));
        recomputeTotals();
    }
    return true;
}

QWidget* Tfrmhavi::forward(CounterEdit* field) {
    // A null target tells the caller that the field was refused and the focus stays.
    if (!leave(field))
        return nullptr;
    const QList<CounterEdit*>& order = fields_->inOrder();
    // The search starts at the next field or at the jump's target and takes the first open one.
    // From index 4 with no jump it starts at 5; if 5 and 6 are closed, 7 is taken. When none is
    // left, the save button remains the target.
    qsizetype from = order.indexOf(field) + 1;
    if (const auto jump = JumpAfter(field->objectName().toStdString(), setup_))
        from = order.indexOf(fields_->counter(Utf8(*jump)));
    QWidget* target = btnment_;
    for (qsizetype i = from; i < order.size(); ++i)
        if (setup_.isOpen(order[i]->objectName().toStdString())) {
            target = order[i];
            break;
        }
    // The page comes forward before the focus moves, since a field on a tab in the back is not
    // visible. For the save button the page stays as it is.
    fields_->showPageOf(target);
    return target;
}

bool Tfrmhavi::focusNextPrevChild(bool next) {
    auto* field = qobject_cast<CounterEdit*>(focusWidget());
    // Only forward steps from a counter are handled here; backward steps and other widgets keep
    // Qt's order.
    if (!next || !field || !fields_->inOrder().contains(field))
        return QDialog::focusNextPrevChild(next);
    if (QWidget* target = forward(field))
        FocusField(target);
    // True even after a refusal, so that Qt takes the key as handled and does not move the focus
    // on.
    return true;
}

void Tfrmhavi::showChecks(const MonthlyCheck& check) {
    // Ok hides the page and Failed shows it with a summary; any other status gives just the
    // message, if there is one, and leaves the page's visibility as it was.
    const auto show = [this](const CheckRun& run, ErrorPage* page, std::string_view summary,
                             std::string_view stopped) {
        QStringList lines;
        for (const std::string& line : run.lines)
            lines << QString::fromStdString(line);
        page->setLines(lines);
        if (run.status == CheckStatus::Ok) {
            page->setPageVisible(false);
            return;
        }
        if (run.status == CheckStatus::Failed) {
            page->setPageVisible(true);
            MessageBox::inform(this, MessageBox::Caption::None, Utf8(summary));
        } else if (!stopped.empty()) {
            MessageBox::inform(this, MessageBox::Caption::None, Utf8(stopped));
        }
    };
    // The warning check stops silently at a field that is no number.
    show(check.warnings, fields_->warnings(), kWarningSummary, {});
    show(check.errors, fields_->errors(), kErrorSummary, kIncomplete);
}

bool Tfrmhavi::confirm(const MonthlyCheck& check) {
    // Errors come first, so a row with both errors and warnings raises one question. A run that
    // stopped early is not Ok either and is asked about too.
    if (check.errors.status != CheckStatus::Ok)
        return MessageBox::ask(this, MessageBox::Caption::Figyelmeztetes, Utf8(kErrorQuestion));
    if (check.warnings.status != CheckStatus::Ok)
        return MessageBox::ask(this, MessageBox::Caption::Figyelmeztetes, Utf8(kWarningQuestion));
    return true;
}

void Tfrmhavi::save() {
    MonthlyRow r = row();
    const MonthlyCheck check = CheckMonthlyRow(r);
    // Written back to the fields because store() reads the row from them again; what is stored is
    // thus what was checked.
    showRow(r);
    showChecks(check);
    // A sum too wide for its column cannot be stored, whatever the user answers.
    if (const std::string total = OversizedTotal(r); !total.empty()) {
        MessageBox::inform(this, MessageBox::Caption::Hiba,
                           QStringLiteral("A Mindösszesen sor összege nem fér el a mezőben: %1")
                               .arg(QString::fromStdString(total)));
        return;
    }
    if (confirm(check))
        store(check.flag());
}

void Tfrmhavi::store(const char* flag) {
    const MonthlyRow r = row();
    try {
        if (setup_.mode == EntryMode::New)
            store::AppendMonthlyRow(db_, r, QLatin1String(flag));
        else
            store::UpdateMonthlyRow(db_, r, QLatin1String(flag));
    } catch (const store::StoreError& e) {
        // The form stays open with its values, so the user can try again, and stored_ remains
        // false.
        MessageBox::inform(this, MessageBox::Caption::Hiba, e.message());
        return;
    }
    stored_ = true;
    guard_->close();
}

void Tfrmhavi::reset() {
    for (CounterEdit* edit : fields_->inOrder()) {
        // setText() starts no recomputation, and none is needed: the totals are among these fields
        // and become 0 as well.
        edit->setText(QStringLiteral("0"));
        edit->setEnabled(true);
    }
    for (ErrorPage* page : {fields_->errors(), fields_->warnings()}) {
        page->clear();
        page->setPageVisible(false);
    }
}

void Tfrmhavi::done(int result) {
    // Each close clears the form, so the entered values cannot be read from it after exec();
    // stored_ is left untouched.
    reset();
    QDialog::done(result);
}

} // namespace dornave::ui
