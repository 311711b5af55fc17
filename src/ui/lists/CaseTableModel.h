#pragma once

#include "domain/common/CaseKind.h"
#include "domain/lists/ListFilter.h"
#include "store/Rows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// A grid column of the list window: the case-table column and its heading.
struct GridColumn {
    const char* column;
    const char* heading;
};

// The grid columns of a kind's page, in order.
QList<GridColumn> GridColumnsOf(domain::CaseKind kind);

// The case table of one kind under a filter, read a page of rows at a time as the view asks for
// them: the record count comes first, the rows only as they are shown, so a table of any size
// opens at once.
class CaseTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    CaseTableModel(store::Database& db, domain::CaseKind kind, QObject* parent = nullptr);

    domain::CaseKind kind() const { return kind_; }
    const domain::lists::ListFilter& filter() const { return filter_; }
    // Reopens the table under the filter.
    void setFilter(const domain::lists::ListFilter& filter);

    // The stored row at `row` (0-based), empty when there is none.
    store::Row record(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const QList<store::Row>& pageOf(int row) const;

    store::Database& db_;
    domain::CaseKind kind_;
    QList<GridColumn> columns_;
    domain::lists::ListFilter filter_;
    int count_ = 0;
    mutable QHash<int, QList<store::Row>> pages_;
    mutable QList<int> recent_; // page numbers, the least recently used first
};

// A stored value as the window shows it: dates as "yyyy.mm.dd", the rest as stored.
QString ShownValue(const store::Row& row, const QString& column);

} // namespace dornave::ui
