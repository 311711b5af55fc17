#include "ui/common/FittedEdit.h"

#include <algorithm>

namespace dornave::ui {

namespace {

constexpr int kWholeChars = 10;
// QLineEdit's own size hint is this many x's wide, plus its frame and margins.
constexpr int kQtHintChars = 17;

} // namespace

QSize FittedEdit::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int chars = std::min(maxLength(), kWholeChars);
    const int content = std::max(metrics.horizontalAdvance(QString(chars, u'0')),
                                 metrics.horizontalAdvance(displayText()));
    const int chrome =
        QLineEdit::sizeHint().width() - kQtHintChars * metrics.horizontalAdvance(u'x');
    QSize hint = QLineEdit::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), content + chrome + 1));
    return hint;
}

QSize FittedEdit::sizeHint() const {
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

} // namespace dornave::ui
