#pragma once

#include "AppError.h"

#include <QString>

namespace com {

// Every failure to create a component object reaches the caller as this one error.
inline constexpr qint32 CannotCreateObject = 429;

[[noreturn]] inline void raiseCreationError(const QString& description)
{
    throw AppError(CannotCreateObject, QStringLiteral("Component"), description);
}

}
