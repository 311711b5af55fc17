#pragma once

#include "domain/common/CaseKind.h"
#include "domain/lists/ListFilter.h"
#include "store/Rows.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class CaseTableModel;

// One page of the list window: the filter controls of a case kind with its "Szűrés", and its
// case table shown either as a single-record panel or as a read-only grid.
class ListPage : public QWidget {
    Q_OBJECT

public:
    ListPage(store::Database& db, domain::CaseKind kind, QWidget* parent = nullptr);

    domain::CaseKind kind() const { return kind_; }

    // "Szűrés": the ticked conditions become the table's filter and the page's list condition.
    void applyFilter();
    // The condition of the page's last "Szűrés", which its printed list uses.
    const domain::lists::ListFilter& listFilter() const { return listFilter_; }
    // Shows every record again; the list condition stays.
    void clearTableFilter();
    // Reads the table again under its filter, from its first record.
    void refresh();

    int count() const;
    int currentRow() const; // -1 without records
    store::Row currentRecord() const;
    // Makes the record at `row` current (clamped to the table).
    void moveTo(int row);
    // "n/m": the current record's number and the record count.
    QString position() const;

    void showGrid(bool grid);
    // The date fields show `today`.
    void resetDates(const QDate& today);

    QTableView* grid() const { return grid_; }
    QPushButton* szures() const { return szures_; }

signals:
    void positionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A check box with its field(s); `read` adds the typed condition to a filter.
    struct Condition {
        QCheckBox* box;
        std::vector<QWidget*> fields;
        std::function<void(domain::lists::ListFilter&)> read;
    };

    QWidget* filterControls();
    QWidget* recordPanel();
    void addCondition(Condition condition);
    void showRecord();
    void reopen(const domain::lists::ListFilter& filter);

    store::Database& db_;
    domain::CaseKind kind_;
    std::vector<Condition> conditions_;
    domain::lists::ListFilter listFilter_;
    CaseTableModel* model_;
    QPushButton* szures_;
    QStackedWidget* display_;
    QTableView* grid_;
    std::vector<std::pair<QString, QLabel*>> panelValues_; // column, label
};

} // namespace dornave::ui
