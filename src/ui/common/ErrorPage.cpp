/*
 * Lists a check's findings in a read-only memo, which is itself the store: what is read back comes
 * from the memo's text.
 */
#include "ui/common/ErrorPage.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dornave::ui {

ErrorPage::ErrorPage(QWidget* parent) : QWidget(parent), memo_(new QPlainTextEdit(this)) {
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
}

void ErrorPage::setLines(const QStringList& lines) {
    // Reading the lines back gives capitals, not the text passed in.
    memo_->setPlainText(lines.join(u'\n').toUpper());
}

QStringList ErrorPage::lines() const {
    const QString text = memo_->toPlainText();
    // Splitting an empty text would give a list holding one empty line, so an empty memo is
    // answered with an empty list.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void ErrorPage::clear() {
    memo_->clear();
}

void ErrorPage::setPageVisible(bool visible) {
    // A tab page's parent is the tab widget's stack.
    QWidget* stack = parentWidget();
    // Without a parent, or outside a tab widget, this is null and the page itself is shown or
    // hidden.
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(this) >= 0)
        tabs->setTabVisible(tabs->indexOf(this), visible);
    else
        setVisible(visible);
}

} // namespace dornave::ui
