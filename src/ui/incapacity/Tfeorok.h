#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class FeorFilter;

// "FEOR TÖRZS": the occupation table, searched by the beginning of the code or of the name.
class Tfeorok : public QDialog {
    Q_OBJECT

public:
    enum Column { Code = 0, Name = 1 };

    struct Choice {
        QString code;
        QString name;
    };

    Tfeorok(store::Database& db, QWidget* parent = nullptr);
    ~Tfeorok() override;

    // Shows the window with `typed` in the search box; the row chosen, nothing when the window
    // was closed otherwise.
    std::optional<Choice> choose(const QString& typed);

    Column searchColumn() const { return searchColumn_; }
    QLineEdit* searchBox() const { return ker_; }
    QTableView* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void setSearchColumn(Column column);
    void search(const QString& text);
    void takeCurrentRow();

    store::Database& db_;
    QLineEdit* ker_;
    QTableView* grid_;
    QStandardItemModel* rows_;
    FeorFilter* filter_;
    Column searchColumn_ = Code;
    std::optional<Choice> chosen_;
};

} // namespace dornave::ui
