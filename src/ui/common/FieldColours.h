#pragma once

class QWidget;

namespace dornave::ui {

// The background that tells the user how a field fared: accepted light green, faulty yellow.
class FieldColours {
public:
    enum class Colour { None, Accepted, Faulty };

    static void markAccepted(QWidget* field);
    static void markFaulty(QWidget* field);
    static void clear(QWidget* field);
    static Colour of(const QWidget* field);
};

} // namespace dornave::ui
