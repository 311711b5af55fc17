#pragma once

#include <QLineEdit>

namespace dornave::ui {

// A field that asks its layout for room to show its whole content: each character it can hold
// (a date "2023.10.18", a daily base "  4900,00", a nine-digit amount) or the mask it shows
// empty. Beyond ten characters, a free text may scroll.
class FittedEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};

} // namespace dornave::ui
