#pragma once

#include <QDialog>

class QStandardItemModel;
class QTreeView;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// "Kimutatás" / "ELLENŐRZŐ LISTA": the ratios of the statistics view `havi_stat` for every stored
// monthly row, grouped by month ("IDŐSZAK"), read-only.
class Tfrmhavistat : public QDialog {
    Q_OBJECT

public:
    inline static const QString Caption = QStringLiteral("Kimutatás");

    explicit Tfrmhavistat(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmhavistat() override;

    // qhavistat read anew.
    void reload();
    QTreeView* grid() const { return grid_; }

private:
    store::Database& db_;
    QStandardItemModel* model_;
    QTreeView* grid_;
};

} // namespace dornave::ui
