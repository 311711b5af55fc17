#pragma once

#include "ui/common/FittedEdit.h"

namespace dornave::ui {

// A field into which only digits (by default 0 to 9) can be typed or pasted; backspace works as
// ever. Its length is QLineEdit::maxLength.
class DigitsEdit : public FittedEdit {
    Q_OBJECT

public:
    explicit DigitsEdit(QWidget* parent = nullptr);

    // The digits that can be typed from now on, e.g. '1' to '8'; the text stays as it is.
    void setDigitRange(char first, char last);
};

} // namespace dornave::ui
