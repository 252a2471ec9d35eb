#pragma once

#include "Seam.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// Modal message boxes. Every box of the program goes through here, so that tests can answer them.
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
        QWidget* owner;
    };

    static Answer Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title,
                       QWidget* owner = nullptr);
    static Seam<Answer(const Request&)>& seam();
    // The box the real effect shows for the request, not yet shown.
    static std::unique_ptr<QMessageBox> Build(const Request& request);
};
