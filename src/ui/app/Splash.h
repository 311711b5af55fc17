#pragma once

#include <QDialog>

namespace dornave::ui {

// The program's splash: a borderless panel in the middle of the screen with the fund's name and
// the program's name and version. At start-up it stands while the windows are made; F1 on the
// main menu shows it modally until a click or a key closes it.
class Splash : public QDialog {
    Q_OBJECT

public:
    inline static const QString FundName = QStringLiteral("Egészségbiztosítási Pénztár");
    inline static const QString ProgramLine = QStringLiteral("DORNAVE V7.97");

    explicit Splash(QWidget* parent = nullptr);

    // Shows the splash and paints it before anything else happens.
    void showPainted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace dornave::ui
