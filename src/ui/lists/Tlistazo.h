#pragma once

#include "domain/common/CaseKind.h"

#include <QDateTime>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace dornave::store {
class Database;
}

namespace dornave::print {
class BandedReport;
}

namespace dornave::ui {

class ListPage;

// The record picked in the list window for the modification form: its kind and key.
struct PickedRecord {
    domain::CaseKind kind;
    QString ev;
    QString negyed;
    int sorszam = 0;

    bool operator==(const PickedRecord&) const = default;
};

// "Listázás / Keresés": browses the stored case records of each kind page by page, narrows them
// by the ticked conditions, prints the filtered list in the order chosen and, opened by the
// modification form, hands the current record over ("Átemel"). The window is kept for the whole
// run, and so are each page's filter and list condition.
class Tlistazo : public QDialog {
    Q_OBJECT

public:
    explicit Tlistazo(store::Database& db, QWidget* parent = nullptr);

    // From the main menu: browsing and printing ("Bezár"), every page open.
    void browse();
    // From the modification form's "Kereső ablak >>": every table shows all its records, the
    // kind's page is chosen (and, for incapacity records, locked) and the button reads
    // "Átemel". The current record when it is pressed; nothing when the window was closed
    // otherwise or the table is empty.
    std::optional<PickedRecord> pick(domain::CaseKind kind);

    // Shows a list before it is printed; by default the modal print preview.
    using Preview = std::function<void(const print::BandedReport&)>;
    void setPreview(Preview preview);
    // The time printed on lists; by default the current one.
    void setClock(std::function<QDateTime()> clock);

    ListPage& page(domain::CaseKind kind) const;
    ListPage& currentPage() const;
    QTabWidget* pages() const { return tabs_; }
    QLabel* position() const { return position_; }
    QPushButton* bezar() const { return bezar_; }

signals:
    void recordPicked(const dornave::ui::PickedRecord& record);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void list(); // Button1Click
    void move(int row);
    void updatePosition();
    void pageChanged();
    void setPageLocked(bool locked);

    store::Database& db_;
    QTabWidget* tabs_;
    std::array<ListPage*, 3> pages_{};
    QLabel* position_;
    QCheckBox* tablazatos_;
    QPushButton* bezar_;
    Preview preview_;
    std::function<QDateTime()> clock_;
    bool picking_ = false;
    std::optional<PickedRecord> picked_;
};

} // namespace dornave::ui
