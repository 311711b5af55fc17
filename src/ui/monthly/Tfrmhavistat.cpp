/*
 * Shows the statistics rows as a read-only tree with one top line per month and that month's rows
 * beneath it. The constructor only builds an empty grid; reload() runs the query, sorts the rows
 * by month and fills the model, so it has to be called before there is anything to see. One column
 * table drives both headings and cells, which keeps them aligned.
 */
#include "ui/monthly/Tfrmhavistat.h"

#include "store/MonthlyRepository.h"
#include "ui/monthly/Heading.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace dornave::ui {

namespace {

struct StatColumn {
    const char* column;
    const char* caption;
};

// The order here is the order on screen. reload() walks the table once for headings and once for
// values, and entry k lands in model column k + 1 behind "IDŐSZAK": FOGL_JELL in column 1,
// OSSZ_NAP in column 2.
const StatColumn kColumns[] = {
    {"FOGL_JELL", "FOGL_JELL"},
    {"OSSZ_NAP", "Táppénzesek napi átlagos száma"},
    {"TPESETNAP", "Egy esetre jutó táppénzes nap"},
    {"TPKIAD", "Egy táppénzes napra jutó kiadás"},
    {"GYAPOSSZ_NAP", "Táppénzesek napi átlagos száma(GYAP)"},
    {"GYAPESETNAP", "Egy esetre jutó táppénzes nap(GYAP)"},
    {"GYAPKIAD", "Egy táppénzes napra jutó kiadás(GYAP)"},
    {"BTP_NAP", "Táppénzesek napi átlagos száma(BTP)"},
    {"BTPESETNAP", "Egy esetre jutó táppénzes nap(BTP)"},
    {"BTPKIAD", "Egy táppénzes napra jutó kiadás(BTP)"},
    {"EGYEB_NAP", "Táppénzesek napi átlagos száma(EGYEB)"},
    {"EGYEBESETNAP", "Egy esetre jutó táppénzes nap(EGYEB)"},
    {"EGYEBKIAD", "Egy táppénzes napra jutó kiadás(EGYEB)"},
    {"PASSZ_NAP", "Táppénzesek napi átlagos száma(PASSZ)"},
    {"PASSZESETNAP", "Egy esetre jutó táppénzes nap(PASSZ)"},
    {"PASSZKIAD", "Egy táppénzes napra jutó kiadás(PASSZ)"},
    {"MUNKABETEG", "Egy munkanapon betegszabadságon lévők átlagos száma"},
    {"BET_ESETNAP", "Egy esetre jutó nap"},
    {"BET_KIADAS", "Egy napra jutó kiadás"},
    {"TGY_ATL", "CSED-ben részesülők napi átlagos száma"},
    {"TGYS_KIADAS", "CSED egy napra jutó kiadás"},
    {"TGYS_IGKIAD", "CSED Egy igénybevevőre jutó kiadás"},
    {"GYD_NAP", "GYED-en lévők napi átlagos létszáma"},
    {"GYED_KIADAS", "GYED Egy napra jutó kiadás"},
};

// A ratio in the Hungarian number format, as short as it is exact ("3,5").
QString Shown(const QVariant& value) {
    // Codes and other values that are not doubles keep the variant's own text; an invalid value
    // gives an empty cell.
    if (value.typeId() != QMetaType::Double)
        return value.toString();
    QLocale hungarian(QLocale::Hungarian);
    hungarian.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest setting writes just enough digits to read the same double back, so 0.1 appears
    // as "0,1" without a rounding tail.
    return hungarian.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// The item has no owner until appendRow() hands it to the model or to a group.
QStandardItem* Cell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

Tfrmhavistat::Tfrmhavistat(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), model_(new QStandardItemModel(this)), grid_(new QTreeView(this)) {
    setObjectName(QStringLiteral("Tfrmhavistat"));
    setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(QStringLiteral("ELLENŐRZŐ LISTA"), this));
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    grid_->setAccessibleName(QStringLiteral("ELLENŐRZŐ LISTA"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setUniformRowHeights(true);
    grid_->header()->setDefaultAlignment(Qt::AlignCenter);
    layout->addWidget(grid_, 1);
    auto* close = new QPushButton(QStringLiteral("Bezár"), this);
    close->setObjectName(QStringLiteral("Button1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(1000, 500);
}

Tfrmhavistat::~Tfrmhavistat() = default;

void Tfrmhavistat::reload() {
    // clear() drops the headings together with the rows, so the headings have to be set again each
    // time.
    model_->clear();
    QStringList captions{QStringLiteral("IDŐSZAK")};
    for (const StatColumn& c : kColumns)
        captions << QString::fromUtf8(c.caption);
    model_->setHorizontalHeaderLabels(captions);
    QList<store::Row> rows = store::MonthlyRepository(db_).qhavistat();
    // The loop below compares a row only with the latest group, so equal months must be adjacent:
    // the order A, B, A would open three groups. The stable sort keeps the query's order within a
    // month.
    std::stable_sort(rows.begin(), rows.end(), [](const store::Row& a, const store::Row& b) {
        return a.value("TARGYHO").toString() < b.value("TARGYHO").toString();
    });
    QStandardItem* group = nullptr;
    for (const store::Row& row : rows) {
        const QString month = row.value("TARGYHO").toString();
        if (!group || group->data().toString() != month) {
            group = Cell(QStringLiteral("IDŐSZAK: ") + month);
            // The bare month is kept beside the caption, so the comparison above need not take the
            // caption apart.
            group->setData(month);
            model_->appendRow(group);
        }
        // The empty first cell sits under "IDŐSZAK" and moves the values to the columns of their
        // headings.
        QList<QStandardItem*> cells{Cell({})};
        for (const StatColumn& c : kColumns)
            cells << Cell(Shown(row.value(QLatin1String(c.column))));
        // mid(1) copies pointers, not items, so the alignment reaches the cells appended below.
        for (QStandardItem* cell : cells.mid(1))
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        group->appendRow(cells);
    }
    // Expansion and spanning belong to the view's current rows and are lost with them, hence they
    // are renewed on each reload.
    grid_->expandAll();
    // A group's caption spans the whole line.
    for (int i = 0; i < model_->rowCount(); ++i)
        grid_->setFirstColumnSpanned(i, QModelIndex(), true);
}

} // namespace dornave::ui
