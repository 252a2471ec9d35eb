#pragma once

#include "Seam.h"

#include <QString>
#include <memory>

class QObject;

// Modal message boxes. Every box of the program goes through here, so that tests can answer them.
// The owner is the window the box belongs to (a widget), or none.
class MessageBox {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Request {
        QString prompt;
        Buttons buttons;
        Icon icon;
        QString title;
        QObject* owner;
    };

    static Answer Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title,
                       QObject* owner = nullptr);
    // Until the window side installs the real box, a box raises an error naming it: a box that
    // nobody sees is never answered on the user's behalf.
    static Seam<Answer(const Request&)>& seam();
};
