#pragma once

#include "AppError.h"

#include <QString>

namespace ado {

// Every failure of the database layer reaches the program as one kind of error with this source.
[[noreturn]] inline void raiseDatabaseError(const QString& description)
{
    throw AppError(AppError::DatabaseError, QStringLiteral("Database"), description);
}

[[noreturn]] inline void raiseClosed()
{
    raiseDatabaseError(QStringLiteral("Operation is not allowed when the object is closed."));
}

}
