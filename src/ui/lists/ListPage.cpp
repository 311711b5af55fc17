/*
 * Joins the filter controls of one case kind to its table, shown as a single-record panel or as a
 * grid. Each control row is stored as a Condition; applyFilter() lets the ticked ones write into a
 * fresh ListFilter and hands it to reopen(), which resets the model and goes to the first record.
 * The grid's current index is the one record of position, even while the panel is showing:
 * moveTo() changes it, and showRecord() then refills the panel and emits positionChanged(). The
 * filter for printing is kept apart from the model's, so clearing the table leaves it alone.
 */
#include "ui/lists/ListPage.h"

#include "ui/app/StoreErrorReport.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/Focus.h"
#include "ui/common/GridKeys.h"
#include "ui/common/Naming.h"
#include "ui/lists/CaseTableModel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace dornave::ui {

using domain::CaseKind;
using domain::lists::ListFilter;

namespace {

std::string Typed(const QLineEdit* edit) {
    return edit->text().toStdString();
}

domain::Date DateOf(const QDateEdit* edit) {
    const QDate d = edit->date();
    return std::chrono::year{d.year()} / d.month() / d.day();
}

// The panel's label of a grid column: the form's "Év:", "NÉV:" …
QString PanelLabel(const GridColumn& c) {
    const QString column = QLatin1String(c.column);
    // Incapacity heads this column "Negyed" in the grid, while the panel spells it out; the other
    // kinds already have the long form.
    if (column == u"negyed")
        return QStringLiteral("Negyedév:");
    if (column == u"nev")
        return QStringLiteral("NÉV:");
    return QString::fromUtf8(c.heading) + u':';
}

} // namespace

ListPage::ListPage(store::Database& db, CaseKind kind, QWidget* parent)
    : QWidget(parent), db_(db), kind_(kind), model_(new CaseTableModel(db, kind, this)),
      szures_(new QPushButton(QStringLiteral("Szűrés"), this)), display_(new QStackedWidget(this)),
      grid_(new QTableView(this)) {
    const char* button = kind == CaseKind::Incapacity ? "Button8"
                         : kind == CaseKind::Csed     ? "Button7"
                                                      : "Button9";
    Name(szures_, QLatin1String(button), QStringLiteral("Szűrés"));
    // applyFilter() lets store exceptions through, so the click runs it inside ReportStoreErrors;
    // any other caller has to handle them itself.
    connect(szures_, &QPushButton::clicked, this,
            [this] { ReportStoreErrors(this, [this] { applyFilter(); }); });

    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of stepping through its cells.
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->installEventFilter(this);
    // The panel must be added first: showGrid() finds it as widget 0, and it is what the page
    // shows at the start.
    display_->addWidget(recordPanel());
    display_->addWidget(grid_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(filterControls());
    layout->addWidget(display_, 1);
}

// Registers a check box with its fields, which stay disabled until the box is ticked. The list of
// conditions also sets the Enter order, so the order of the calls matters.
void ListPage::addCondition(Condition condition) {
    for (QWidget* field : condition.fields) {
        field->setEnabled(false);
        // Only line edits can be left empty, so only they are watched for losing focus; the date
        // fields are not.
        if (qobject_cast<QLineEdit*>(field))
            field->installEventFilter(this);
    }
    // The slot holds its own copy of the field list, because the condition itself is moved into
    // conditions_ right after.
    connect(condition.box, &QCheckBox::toggled, this, [fields = condition.fields](bool on) {
        for (QWidget* field : fields)
            field->setEnabled(on);
        if (on)
            FocusField(fields.front());
    });
    conditions_.push_back(std::move(condition));
}

QWidget* ListPage::filterControls() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Puts the box in the current grid row without advancing it; whoever adds the last field of
    // the row does that.
    const auto checkBox = [&](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), box);
        Name(c, QLatin1String(name), c->text());
        grid->addWidget(c, row, 0);
        return c;
    };
    const auto edit = [&](const char* name, const char* caption, int length,
                          std::optional<std::string> ListFilter::*member) {
        QCheckBox* c = checkBox((std::string("cb_") + name).c_str(), caption);
        auto* e = new QLineEdit(box);
        Name(e, QLatin1String(name), c->text());
        e->setMaxLength(length);
        grid->addWidget(e, row++, 1, 1, 2);
        // A ticked box with an empty field sets nothing, so the member stays unset and does not
        // narrow the list.
        addCondition({c, {e}, [e, member](ListFilter& f) {
                          if (!e->text().isEmpty())
                              f.*member = Typed(e);
                      }});
    };
    edit("ev", "Év", 4, &ListFilter::ev);
    edit("negyed", "Negyedév", 1, &ListFilter::negyed);
    {
        QCheckBox* c = checkBox("cb_sorszam", "Sorszám");
        auto* e = new DigitsEdit(box);
        Name(e, QStringLiteral("sorszam"), c->text());
        e->setMaxLength(5);
        grid->addWidget(e, row++, 1, 1, 2);
        addCondition({c, {e}, [e](ListFilter& f) {
                          if (!e->text().isEmpty())
                              f.sorszam = e->text().toInt();
                      }});
    }
    edit("taj", "TAJ", 9, &ListFilter::taj);
    {
        // Both dates share one row and one box, and they are always passed on together as a range.
        QCheckBox* c = checkBox("cb_ido", kind_ == CaseKind::Incapacity ? "Keresőképtelenség ideje"
                                                                        : "Folyósítás ideje");
        auto* from = new QDateEdit(box);
        auto* to = new QDateEdit(box);
        Name(from, QStringLiteral("tol"), c->text());
        Name(to, QStringLiteral("ig"), c->text());
        for (QDateEdit* d : {from, to}) {
            d->setDisplayFormat(QStringLiteral("yyyy.MM.dd"));
            d->setCalendarPopup(true);
        }
        grid->addWidget(from, row, 1);
        grid->addWidget(to, row++, 2);
        addCondition({c, {from, to}, [from, to](ListFilter& f) {
                          f.period = ListFilter::Range{DateOf(from), DateOf(to)};
                      }});
    }
    edit("bizt", "Bizt. Jogviszony típusa", 2, &ListFilter::bizt_jogv_tip);
    if (kind_ == CaseKind::Incapacity)
        edit("kat", "Keresőképtelenségi kategória", 1, &ListFilter::ker_kat);
    edit("nev", "Név", 50, &ListFilter::nevPrefix);
    grid->addWidget(szures_, row++, 0, 1, 3);
    // The empty row below the button takes the spare height and keeps the controls together at the
    // top.
    grid->setRowStretch(row, 1);

    auto* enter = new EnterNavigator(this);
    // Built only now, when every condition is registered: each box is followed by its fields, with
    // the button last.
    QList<QWidget*> order;
    for (const Condition& c : conditions_) {
        order << c.box;
        for (QWidget* f : c.fields)
            order << f;
    }
    order << szures_;
    enter->setOrder(order);
    // Enter on the button starts the filtering and names no next widget.
    enter->setNext(szures_, [this]() -> QWidget* {
        szures_->click();
        return nullptr;
    });
    return box;
}

QWidget* ListPage::recordPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    auto* grid = new QGridLayout(panel);
    const QList<GridColumn> columns = GridColumnsOf(kind_);
    // Rounded up, so the first half takes the odd one: 27 incapacity columns give 14 rows. Column
    // 14 then starts the second half in row 0, with its caption in grid column 2 and its value in
    // 3.
    const int perColumn = int((columns.size() + 1) / 2);
    for (int i = 0; i < columns.size(); ++i) {
        auto* caption = new QLabel(PanelLabel(columns[i]), panel);
        auto* value = new QLabel(panel);
        value->setObjectName(QStringLiteral("l_") + QLatin1String(columns[i].column));
        value->setStyleSheet(QStringLiteral("color: red;"));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        caption->setBuddy(value);
        grid->addWidget(caption, i % perColumn, (i / perColumn) * 2);
        grid->addWidget(value, i % perColumn, (i / perColumn) * 2 + 1);
        // showRecord() later fills the labels from this list, so a column added to GridColumnsOf()
        // appears in the panel without further changes.
        panelValues_.emplace_back(QLatin1String(columns[i].column), value);
    }
    grid->setRowStretch(perColumn, 1);
    return panel;
}

void ListPage::reopen(const ListFilter& filter) {
    model_->setFilter(filter);
    // UniqueConnection lets this run on every reopening while showRecord() stays connected just
    // once.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ListPage::showRecord, Qt::UniqueConnection);
    moveTo(0);
}

void ListPage::applyFilter() {
    ListFilter filter;
    for (const Condition& c : conditions_)
        if (c.box->isChecked())
            c.read(filter);
    // Set before the table is read, so a failed read still leaves the new condition as the list
    // condition.
    listFilter_ = filter;
    reopen(filter);
}

void ListPage::clearTableFilter() {
    reopen({});
}

void ListPage::refresh() {
    reopen(model_->filter());
}

int ListPage::count() const {
    return model_->rowCount();
}

int ListPage::currentRow() const {
    const QModelIndex current = grid_->currentIndex();
    // Without a current cell the first record counts as current, so the panel has something to
    // show as soon as there are records.
    return current.isValid() ? current.row() : (count() > 0 ? 0 : -1);
}

store::Row ListPage::currentRecord() const {
    return model_->record(currentRow());
}

void ListPage::moveTo(int row) {
    // Clamping to 0..count-1 has no meaning for an empty table; the panel and the position still
    // have to be refreshed.
    if (count() == 0) {
        showRecord();
        return;
    }
    // Keeping the column stops a move between records from jumping sideways in the grid.
    const int column = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0;
    grid_->setCurrentIndex(model_->index(std::clamp(row, 0, count() - 1), column));
    // The grid gives no signal when the row was already current, as when the table is reopened by
    // other means, so the panel is refreshed here too. After a real change of row
    // positionChanged() can therefore come twice.
    showRecord();
}

QString ListPage::position() const {
    // The third of 12 records gives "3/12"; an empty table has current row -1 and gives "0/0".
    return QStringLiteral("%1/%2").arg(currentRow() + 1).arg(count());
}

void ListPage::showGrid(bool grid) {
    display_->setCurrentWidget(grid ? static_cast<QWidget*>(grid_) : display_->widget(0));
}

// Changes only what the fields show: no box is ticked and the table is not read again.
void ListPage::resetDates(const QDate& today) {
    for (QDateEdit* d : findChildren<QDateEdit*>())
        d->setDate(today);
}

void ListPage::showRecord() {
    const store::Row record = currentRecord();
    for (const auto& [column, label] : panelValues_)
        label->setText(ShownValue(record, column));
    emit positionChanged();
}

bool ListPage::eventFilter(QObject* watched, QEvent* event) {
    // Typing does nothing in the grid; the keys that leave it or close the window still do.
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return IsGridIgnoredKey(static_cast<QKeyEvent*>(event)->key());
    // Leaving an empty field unticks its box; a message box or menu taking the focus is no
    // leaving.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && edit->text().isEmpty() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            for (const Condition& c : conditions_)
                if (c.fields.front() == edit)
                    c.box->setChecked(false);
    }
    return false;
}

} // namespace dornave::ui
