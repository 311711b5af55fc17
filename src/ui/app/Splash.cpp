/*
 * Lays out two centred lines in a raised frame and places the fixed-size dialog in the middle of
 * the primary screen. showPainted() suits a caller that goes on working at once; under exec(), the
 * mouse and key handlers end the dialog.
 */
#include "ui/app/Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

QLabel* Line(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

Splash::Splash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splash"));
    setAccessibleName(ProgramLine);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(3);
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(40, 40, 40, 40);
    lines->setSpacing(24);
    lines->addWidget(Line(FundName, 16, panel));
    lines->addWidget(Line(ProgramLine, 22, panel));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // At least 480 by 240, and larger if the text needs it. This must follow the filling of the
    // layout and precede the move, which uses the final size.
    setFixedSize(sizeHint().expandedTo(QSize(480, 240)));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Splash::showPainted() {
    show();
    // show() alone leaves the painting to the event loop; repaint() draws immediately.
    repaint();
}

void Splash::mousePressEvent(QMouseEvent*) {
    accept();
}

// Takes every key that reaches the dialog, Escape included, which QDialog would otherwise turn
// into reject().
void Splash::keyPressEvent(QKeyEvent*) {
    accept();
}

} // namespace dornave::ui
