#pragma once

#include "domain/common/Caption.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace dornave::ui {

// Every message of the system goes through here: a modal box with one of the system's captions,
// its text, and OK, Yes/No or Yes/No/Cancel buttons (Hungarian once the Qt translation is
// installed). While a MessageBoxScript is installed, boxes are answered from its queue.
class MessageBox {
public:
    using Caption = domain::Caption;
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    // What a box showed: its caption and text, and its buttons' texts as rendered ("Igen").
    struct Shown {
        QString caption;
        QString text;
        QStringList buttons;
    };

    static QString captionText(Caption caption);

    // Shows the box and waits for the answer. Closing a box without a button answers as its
    // last button does (OK, No, Cancel).
    static Answer show(QWidget* parent, Caption caption, const QString& text,
                       Buttons buttons = Buttons::Ok);
    static void inform(QWidget* parent, Caption caption, const QString& text) {
        show(parent, caption, text, Buttons::Ok);
    }
    // A Yes/No question; true on Yes.
    static bool ask(QWidget* parent, Caption caption, const QString& text) {
        return show(parent, caption, text, Buttons::YesNo) == Answer::Yes;
    }
};

} // namespace dornave::ui
