/*
 * Packs the box's prompt, buttons, icon, title and owner into a Request for the seam; by default
 * the seam raises an internal error quoting title and prompt, so an answer comes only from an
 * installed or replaced function.
 */
#include "MessageBox.h"

#include "AppError.h"

MessageBox::Answer MessageBox::Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title,
                                    QObject* owner)
{
    return seam()(Request{prompt, buttons, icon, title, owner});
}

Seam<MessageBox::Answer(const MessageBox::Request&)>& MessageBox::seam()
{
    static Seam<Answer(const Request&)> instance([](const Request& request) -> Answer {
        throw AppError(AppError::InternalError, QStringLiteral("MessageBox"),
                       QStringLiteral("The message box \"%1: %2\" was asked for where no window can show it")
                           .arg(request.title, request.prompt));
    });
    return instance;
}
