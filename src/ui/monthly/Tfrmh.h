#pragma once

#include <QDate>
#include <QDialog>

#include <functional>

namespace dornave::print {
class BandedReport;
}

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class MonthWindow;

// The month of the printed monthly form: "Tovább" shows the form of the rows stored for it in a
// print preview (maximised, at 100 %), from which the user prints it or saves it as PDF.
class Tfrmh : public QDialog {
    Q_OBJECT

public:
    using Preview = std::function<void(const print::BandedReport&, QWidget*)>;

    explicit Tfrmh(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmh() override;

    // The day against which months are weighed; the clock's day unless set.
    void setToday(const QDate& today);
    // Where the form goes; the print preview unless set.
    void setPreview(Preview preview) { preview_ = std::move(preview); }

protected:
    void done(int result) override;

private:
    void proceed(); // Button1Click

    store::Database& db_;
    MonthWindow* window_;
    Preview preview_;
};

} // namespace dornave::ui
