#include "MessageBox.h"

#include <QDebug>

MessageBox::Answer MessageBox::Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title,
                                    QObject* owner)
{
    return seam()(Request{prompt, buttons, icon, title, owner});
}

Seam<MessageBox::Answer(const MessageBox::Request&)>& MessageBox::seam()
{
    static Seam<Answer(const Request&)> instance([](const Request& request) {
        qWarning().noquote() << request.title << ":" << request.prompt;
        return Dismissed(request.buttons);
    });
    return instance;
}

MessageBox::Answer MessageBox::Dismissed(Buttons buttons)
{
    switch (buttons) {
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}
