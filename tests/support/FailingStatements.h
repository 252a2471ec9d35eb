#pragma once

#include "AppError.h"
#include "Connection.h"

#include <QString>

// For as long as it lives, every statement of the connection whose text holds the fragment fails as
// the database would (a full disk, a broken file).
class FailingStatements {
public:
    FailingStatements(ado::Connection& connection, const QString& fragment) : m_connection(connection)
    {
        m_connection.setStatementHook([fragment](const QString& sql) {
            if (sql.contains(fragment, Qt::CaseInsensitive))
                throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("disk I/O error"));
        });
    }
    ~FailingStatements() { m_connection.setStatementHook(nullptr); }
    FailingStatements(const FailingStatements&) = delete;
    FailingStatements& operator=(const FailingStatements&) = delete;

private:
    ado::Connection& m_connection;
};
