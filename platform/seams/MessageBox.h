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
    // Until the window side installs the real box, a box is written to the log and answered as a
    // box closed without a choice would be.
    static Seam<Answer(const Request&)>& seam();
    // The answer of a box closed without a choice.
    static Answer Dismissed(Buttons buttons);
};
