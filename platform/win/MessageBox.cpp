/*
 * Turns the program's box requests into QMessageBox boxes and back. Show packs its arguments into
 * a Request and passes it to the seam. The seam's real effect builds the box, runs it modally and
 * maps the button pressed to an Answer. A test that replaces the seam receives the same Request,
 * and no box is shown.
 */
#include "MessageBox.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Exclamation:
        // Exclamation is shown with Qt's warning icon.
        return QMessageBox::Warning;
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    // None falls out of the switch to NoIcon.
    case MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBox::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // Ok falls out of the switch to a single OK button.
    case MessageBox::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageBox::Answer showReal(const MessageBox::Request& request)
{
    // The box is deleted when this returns, once exec() has ended.
    const std::unique_ptr<QMessageBox> box = MessageBox::Build(request);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MessageBox::Answer::Yes;
    case QMessageBox::No:
        return MessageBox::Answer::No;
    case QMessageBox::Cancel:
        return MessageBox::Answer::Cancel;
    // An Ok press, or a box closed with no other button, ends up here.
    default:
        // Closing a Yes/No box without a choice counts as No.
        return request.buttons == MessageBox::Buttons::YesNo ? MessageBox::Answer::No
                                                             : MessageBox::Answer::Ok;
    }
}

}

MessageBox::Answer MessageBox::Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title,
                                    QWidget* owner)
{
    return seam()(Request{prompt, buttons, icon, title, owner});
}

std::unique_ptr<QMessageBox> MessageBox::Build(const Request& request)
{
    return std::make_unique<QMessageBox>(qtIcon(request.icon), request.title, request.prompt,
                                         qtButtons(request.buttons), request.owner);
}

Seam<MessageBox::Answer(const MessageBox::Request&)>& MessageBox::seam()
{
    // Made on its first use, this single seam runs showReal until a test replaces it.
    static Seam<Answer(const Request&)> instance(showReal);
    return instance;
}
