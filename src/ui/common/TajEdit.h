#pragma once

#include "ui/common/FittedEdit.h"

namespace dornave::ui {

// The TAJ number: nine digits shown in groups of three ("123-456-788", blanks as "_").
class TajEdit : public FittedEdit {
    Q_OBJECT

public:
    explicit TajEdit(QWidget* parent = nullptr);

    // The nine positions without separators, a blank where no digit is ("12       ").
    QString taj() const;
    // Stored digits; an empty or null text gives the empty field.
    void setTaj(const QString& digits);

    bool isBlank() const;    // no digit at all
    bool isComplete() const; // nine digits
    // Nine digits with a right check digit, not "000000000".
    bool isValid() const;

    // A TAJ that is neither empty nor complete gets "0"s on the left up to nine digits.
    void padWithZeros();
    // Enter pads before anything else sees it.
    void setPadOnEnter(bool on) { padOnEnter_ = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool padOnEnter_ = false;
};

} // namespace dornave::ui
