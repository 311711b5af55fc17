#pragma once

#include "domain/common/Money.h"
#include "ui/common/FittedEdit.h"

#include <optional>

namespace dornave::ui {

// A daily base in forints: two decimals after a decimal comma, right-aligned in nine characters
// ("     0,00"). Only digits, one comma and backspace can be typed, and nothing while the caret
// stands after a comma that two decimals already follow.
class DailyBaseEdit : public FittedEdit {
    Q_OBJECT

public:
    inline static const QString Zero = QString::fromLatin1(domain::kZeroDailyBase);

    explicit DailyBaseEdit(QWidget* parent = nullptr);

    // The nine-character form of a typed text, or nothing when it has none: a text without a
    // comma of seven or more characters, one that is not a number with at most two decimals, or
    // one too large for nine characters. An empty text is zero.
    static std::optional<QString> normalised(const QString& text);
    // Puts the normalised form into the field; false leaves the text as it is.
    bool normalise();

    std::optional<domain::Filler> value() const;
    // The stored form has a decimal point where the field shows a comma.
    QString storedText() const;
    void setStoredText(const QString& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool refuses(const QKeyEvent* event) const;
};

} // namespace dornave::ui
