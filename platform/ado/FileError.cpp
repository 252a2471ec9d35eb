#include "FileError.h"

#include "ConnectionImpl.h"

#include <QDir>

namespace ado {

FileError::FileError(FileProblem problem, qint32 number, QString description)
    : AppError(number, QStringLiteral("Database"), std::move(description)), m_problem(problem)
{
}

// Defined here so that the program and the fee library catch one and the same type.
FileError::~FileError() = default;

QString ReadOnlyFileWords(const QString& path)
{
    return QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(path));
}

bool IsReadOnly(const Connection& connection)
{
    return sqlite3_db_readonly(connection.impl().handle(), "main") == 1;
}

}
