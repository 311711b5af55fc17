#pragma once

#include <QDialog>

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "Hibás tételek listája": the incapacity records of 2003 that turn to a passive right without
// passive days, each to be mended in the entry form.
class Tfrmhiba : public QDialog {
    Q_OBJECT

public:
    explicit Tfrmhiba(store::Database& db, QWidget* parent = nullptr);

    // The faulty records found by the last scan.
    int faultyCount() const;

    QTableView* grid() const { return grid_; }
    QPushButton* modositas() const { return modositas_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives empty passive-day counts 0, then lists the faulty records.
    void scan();
    void modifySelected();

    store::Database& db_;
    QStandardItemModel* rows_;
    QTableView* grid_;
    QPushButton* modositas_;
    QPushButton* kilepes_;
};

} // namespace dornave::ui
