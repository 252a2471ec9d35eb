#pragma once

#include "AppError.h"
#include "FileError.h"

#include <QString>

namespace ado {

// Every failure of the database layer reaches the program as one kind of error with this source.
[[noreturn]] inline void raiseDatabaseError(const QString& description)
{
    throw AppError(AppError::DatabaseError, QStringLiteral("Database"), description);
}

// Another copy of the program keeps the file locked for longer than the connection waits.
[[noreturn]] inline void raiseBusy()
{
    throw FileError(FileProblem::Busy, AppError::UserMessage,
                    QStringLiteral("The database is busy in another copy of the program; try again."));
}

[[noreturn]] inline void raiseItemNotFound(const QString& item)
{
    raiseDatabaseError(
        QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: %1")
            .arg(item));
}

[[noreturn]] inline void raiseNoCurrentRecord()
{
    raiseDatabaseError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                      "Requested operation requires a current record."));
}

[[noreturn]] inline void raiseClosed()
{
    raiseDatabaseError(QStringLiteral("Operation is not allowed when the object is closed."));
}

}
