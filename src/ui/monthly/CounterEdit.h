#pragma once

#include <QLineEdit>

namespace dornave::ui {

// A counter of the monthly report: digits, and a minus sign as the first character only. The
// minus is taken while the field is empty or all its text is selected (the key replaces it);
// pasting follows the same form.
class CounterEdit : public QLineEdit {
    Q_OBJECT

public:
    // `width`: the most characters the counter holds, the minus sign included.
    CounterEdit(int width, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace dornave::ui
