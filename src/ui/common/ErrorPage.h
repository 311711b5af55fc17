#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace dornave::ui {

// The page on which a record check lists what it found, one line each: a read-only memo in
// capitals that neither wraps nor hides its scroll bars.
class ErrorPage : public QWidget {
    Q_OBJECT

public:
    explicit ErrorPage(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const;
    void clear();

    // Shows or hides the page's tab when it is a page of a QTabWidget, else the page itself.
    void setPageVisible(bool visible);

    QPlainTextEdit* memo() const { return memo_; }

private:
    QPlainTextEdit* memo_;
};

} // namespace dornave::ui
