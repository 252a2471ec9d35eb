#pragma once

#include "AppError.h"
#include "Connection.h"
#include "Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// An empty database file in a temporary folder, open on a connection.
class TempDatabase {
public:
    TempDatabase();

    ado::Connection& connection() { return m_connection; }
    const QString& path() const { return m_path; }
    // A path in the temporary folder.
    QString pathOf(const QString& name) const { return m_folder.filePath(name); }
    void run(std::initializer_list<const char*> statements);
    // The value of a query's first column in its first row.
    Variant scalar(const QString& sql);

private:
    QTemporaryDir m_folder;
    QString m_path;
    ado::Connection m_connection;
};

// The error the action raises; the test fails when it raises none.
template <class Action>
AppError errorOf(Action action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error;
    }
    ADD_FAILURE() << "no error was raised";
    return AppError(0, QString(), QString());
}

// A failure of the database layer: its number and source, and a description naming the cause.
template <class Action>
void expectDatabaseError(Action action, const QString& cause)
{
    const AppError error = errorOf(action);
    EXPECT_EQ(error.number(), AppError::DatabaseError);
    EXPECT_EQ(error.source(), QStringLiteral("Database"));
    EXPECT_TRUE(error.description().contains(cause, Qt::CaseInsensitive))
        << error.description().toStdString() << " does not mention " << cause.toStdString();
}
