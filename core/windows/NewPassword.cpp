/*
 * An empty password is refused before the comparison, so an empty pair gets the empty-password
 * message.
 */
#include "NewPassword.h"

#include "AppError.h"

namespace NewPassword {

void Check(const QString& password, const QString& confirmation, const QString& source)
{
    if (password.isEmpty())
        throw AppError(AppError::UserMessage, source, QStringLiteral("The password shouldn't be empty"));
    if (password != confirmation)
        throw AppError(AppError::UserMessage, source, QStringLiteral("The passwords are different"));
}

}
