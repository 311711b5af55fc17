#pragma once

#include <QLabel>

namespace dornave::ui {

// The bold, centred heading of a monthly window ("HÓNAP KIVÁLASZTÁSA", "ELLENŐRZŐ LISTA").
inline QLabel* Heading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

} // namespace dornave::ui
