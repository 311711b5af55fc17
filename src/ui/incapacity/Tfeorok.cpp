/*
 * Lets the user pick an occupation from a table that narrows as text is typed. choose() refills
 * the model, puts the text into the search box and runs the dialog; each change of the text goes
 * through the filter and makes the first hit the current row. Enter in the box or the grid takes
 * the current row and ends the dialog, and a click on a column title searches by that column
 * instead. The search column decides the filter, the sorting and the size of the box together, so
 * it is changed only through setSearchColumn.
 */
#include "ui/incapacity/Tfeorok.h"

#include "store/ReferenceRepository.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace dornave::ui {

// The rows whose search column begins with the searched text. Letters compare without regard to
// case, accented ones too, and every character stands for itself (a quote, "*", "%").
class FeorFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSearch(int column, const QString& text) {
        column_ = column;
        text_ = text;
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (text_.isEmpty())
            return true;
        // The row number belongs to the source model, so the cell is read there and not through
        // the filter. Searching "12" keeps "1234" but not "3125".
        const QString value = sourceModel()->index(row, column_, parent).data().toString();
        return value.startsWith(text_, Qt::CaseInsensitive);
    }

    // Hungarian collation replaces the order by character codes, in which a name beginning with
    // "Á" would come after "Z".
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        return collator_.compare(left.data().toString(), right.data().toString()) < 0;
    }

private:
    int column_ = Tfeorok::Code;
    QString text_;
    QCollator collator_{QLocale(QLocale::Hungarian, QLocale::Hungary)};
};

namespace {

const QString NoRow = QStringLiteral("Nincs kijelölve érték!");

// Return is the key of the main block, Enter the one on the keypad.
bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Tfeorok::Tfeorok(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), ker_(new QLineEdit(this)), grid_(new QTableView(this)),
      rows_(new QStandardItemModel(0, 2, this)), filter_(new FeorFilter(this)) {
    setObjectName(QStringLiteral("Tfeorok"));
    setWindowTitle(QStringLiteral("FEOR TÖRZS"));
    resize(720, 480);

    rows_->setHorizontalHeaderLabels({QStringLiteral("FEOR"), QStringLiteral("FEORMEGN")});
    filter_->setSourceModel(rows_);
    grid_->setModel(filter_);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { setSearchColumn(Column(section)); });

    auto* label = new QLabel(QStringLiteral("Keresett érték:"), this);
    // Qualified because a plain Name would mean the enumerator of Column inside this class.
    ui::Name(ker_, QStringLiteral("ker"), label);
    connect(ker_, &QLineEdit::textChanged, this, &Tfeorok::search);
    ker_->installEventFilter(this);
    grid_->installEventFilter(this);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(ker_);
    searchRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grid_);
    // Comes last because it needs the models, the header and the box in place.
    setSearchColumn(Code);
}

Tfeorok::~Tfeorok() = default;

// Clearing chosen_ keeps an earlier choice from being returned when the window is closed without
// one. The search column is the code at this point, so the box cuts a longer `typed` to four
// characters: "12345" becomes "1234".
std::optional<Tfeorok::Choice> Tfeorok::choose(const QString& typed) {
    load();
    chosen_.reset();
    ker_->setText(typed);
    ker_->setFocus(Qt::OtherFocusReason);
    // Showing a dialog selects the text of its focused edit; the caret goes behind it after that.
    QMetaObject::invokeMethod(
        ker_,
        [this] {
            ker_->deselect();
            ker_->end(false);
        },
        Qt::QueuedConnection);
    exec();
    // The next opening starts with the code again, and with an empty box, even after a search by
    // name.
    setSearchColumn(Code);
    return chosen_;
}

bool Tfeorok::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != ker_ && watched != grid_) || !IsEnter(event))
        return false;
    takeCurrentRow();
    // The key press is consumed here, so the dialog does not handle Enter a second time.
    return true;
}

void Tfeorok::load() {
    rows_->removeRows(0, rows_->rowCount());
    for (const store::Row& row : store::ReferenceRepository(db_).feor()) {
        // The items must stand in the order of Column, since filtering, sorting and taking a row
        // reach the cells by it.
        QList<QStandardItem*> items{new QStandardItem(row.value("FEOR").toString()),
                                    new QStandardItem(row.value("FEORMEGN").toString())};
        for (QStandardItem* item : items)
            item->setEditable(false);
        rows_->appendRow(items);
    }
    filter_->sort(searchColumn_);
}

// Searching by code takes a narrow box of four characters, by name a wide one of twenty. The
// title of the search column is yellow.
void Tfeorok::setSearchColumn(Column column) {
    // Set before the box is cleared, because clearing runs search(), which reads it.
    searchColumn_ = column;
    ker_->clear();
    // Needed besides the clearing: a box that is already empty sends no change, and the filter
    // would stay on the old column.
    filter_->setSearch(column, QString());
    filter_->sort(column);
    for (Column c : {Code, Name})
        rows_->setHeaderData(c, Qt::Horizontal,
                             c == column ? QVariant(QBrush(Qt::yellow)) : QVariant(),
                             Qt::BackgroundRole);
    // The width leaves room for two more characters than may be typed, measured in W: 6 for the
    // code, 22 for the name.
    const int length = column == Code ? 4 : 20;
    ker_->setMaxLength(length);
    ker_->setFixedWidth(ker_->fontMetrics().horizontalAdvance(QString(length + 2, u'W')));
    ker_->setFocus(Qt::OtherFocusReason);
}

void Tfeorok::search(const QString& text) {
    filter_->setSearch(searchColumn_, text);
    // Without a hit this index is invalid, which leaves the grid with no current row.
    grid_->setCurrentIndex(filter_->index(0, 0));
}

void Tfeorok::takeCurrentRow() {
    if (filter_->rowCount() == 0) {
        MessageBox::inform(this, MessageBox::Caption::Informacio, NoRow);
        return;
    }
    // Opening with an empty text changes nothing in the box, so no search has set a current row;
    // the first one is taken then. Rows count in the filtered, sorted view, so the cells are read
    // through filter_.
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    chosen_ = Choice{filter_->index(row, Code).data().toString(),
                     filter_->index(row, Name).data().toString()};
    accept();
}

} // namespace dornave::ui
