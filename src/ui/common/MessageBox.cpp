/*
 * Shows a modal message box and translates between the program's own captions, buttons and answers
 * and those of Qt. A box is built with its icon, buttons and escape button first; then either the
 * installed script or the user answers it, and the resulting button is mapped back to an answer.
 * Both ways share the same mapping.
 */
#include "ui/common/MessageBox.h"

#include "store/QtText.h"
#include "ui/common/MessageBoxScript.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace dornave::ui {

namespace {

QMessageBox::Icon IconOf(MessageBox::Caption caption) {
    switch (caption) {
    case MessageBox::Caption::Informacio:
    case MessageBox::Caption::InformacioUpper:
        return QMessageBox::Information;
    case MessageBox::Caption::Hiba:
        return QMessageBox::Critical;
    case MessageBox::Caption::Kerdes:
        return QMessageBox::Question;
    case MessageBox::Caption::Figyelmeztetes:
        return QMessageBox::Warning;
    case MessageBox::Caption::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// OK is the result after the switch, so a value outside the enumeration still gives a box that can
// be closed.
QMessageBox::StandardButtons ButtonsOf(MessageBox::Buttons buttons) {
    switch (buttons) {
    case MessageBox::Buttons::Ok:
        break;
    case MessageBox::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBox::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Must name a button that ButtonsOf puts in the same box, since the escape button is looked up
// among the box's buttons.
QMessageBox::StandardButton LastButtonOf(MessageBox::Buttons buttons) {
    switch (buttons) {
    case MessageBox::Buttons::Ok:
        break;
    case MessageBox::Buttons::YesNo:
        return QMessageBox::No;
    case MessageBox::Buttons::YesNoCancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Takes an int because that is what exec() returns; a button not listed here counts as Ok.
MessageBox::Answer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageBox::Answer::Yes;
    case QMessageBox::No:
        return MessageBox::Answer::No;
    case QMessageBox::Cancel:
        return MessageBox::Answer::Cancel;
    default:
        return MessageBox::Answer::Ok;
    }
}

} // namespace

QString MessageBox::captionText(Caption caption) {
    return ToQString(domain::CaptionText(caption));
}

MessageBox::Answer MessageBox::show(QWidget* parent, Caption caption, const QString& text,
                                    Buttons buttons) {
    QMessageBox box(IconOf(caption), captionText(caption), text, ButtonsOf(buttons), parent);
    // Escape on a Yes/No box therefore yields No, and ask() returns false. The script falls back
    // on this button too, so it must be set before play().
    box.setEscapeButton(LastButtonOf(buttons));
    if (MessageBoxScript* script = MessageBoxScript::current())
        return AnswerOf(script->play(box));
    // Offscreen nobody can answer: stop rather than hang.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        qFatal("Message box without a scripted answer: %s", qPrintable(text));
    return AnswerOf(box.exec());
}

} // namespace dornave::ui
