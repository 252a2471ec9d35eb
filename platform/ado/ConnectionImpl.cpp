#include "ConnectionImpl.h"

#include "DatabaseError.h"
#include "SqlValue.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace ado {

namespace {

// The failures that lie in the file rather than in a statement. SQLite cannot tell a missing file
// from one it may not open; the path, when the failure came with one, can.
std::optional<FileProblem> fileProblem(int code, const QString& path)
{
    switch (code) {
    case SQLITE_CORRUPT:
        return FileProblem::Damaged;
    case SQLITE_NOTADB:
        return FileProblem::NotADatabase;
    case SQLITE_CANTOPEN:
        return !path.isEmpty() && !QFileInfo::exists(path) ? FileProblem::Missing : FileProblem::CannotOpen;
    default:
        return std::nullopt;
    }
}

// A change refused because the file, or the folder where SQLite keeps the file's journal, may only
// be read: a message for the user, who can do something about it, not an internal error.
[[noreturn]] void raiseReadOnly(sqlite3* database)
{
    const QString file = QString::fromUtf8(sqlite3_db_filename(database, "main"));
    const QString why = sqlite3_extended_errcode(database) == SQLITE_READONLY_DIRECTORY
        ? QStringLiteral("the folder %1, which holds the file %2, is read-only")
              .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()), QDir::toNativeSeparators(file))
        : ReadOnlyFileWords(file);
    throw FileError(FileProblem::ReadOnly, AppError::UserMessage, QStringLiteral("Nothing was saved because %1.").arg(why));
}

// A C++ exception must never unwind through SQLite, so every failure becomes an SQL error.
void callFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    const auto& function = *static_cast<const Connection::Impl::Function*>(sqlite3_user_data(context));
    try {
        std::vector<Variant> arguments;
        arguments.reserve(count);
        for (int i = 0; i < count; ++i)
            arguments.push_back(SqlValue::read(SqlValue::Argument{values[i]}));
        SqlValue::write(function.body(arguments), SqlValue::Result{context});
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (...) {
        sqlite3_result_error(context, "A program function failed", -1);
    }
}

}

sqlite3* Connection::Impl::handle() const
{
    if (!database)
        raiseClosed();
    return database.get();
}

void Connection::Impl::raiseLastError(sqlite3* database, const QString& path)
{
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        raiseBusy();
    if (code == SQLITE_READONLY)
        raiseReadOnly(database);
    const QString message = QString::fromUtf8(sqlite3_errmsg(database));
    const QString description =
        path.isEmpty() ? message : QStringLiteral("%1 (%2)").arg(message, QDir::toNativeSeparators(path));
    if (const std::optional<FileProblem> problem = fileProblem(code, path))
        throw FileError(*problem, AppError::DatabaseError, description);
    raiseDatabaseError(description);
}

void Connection::Impl::install(sqlite3* database, Function& function)
{
    if (sqlite3_create_function_v2(database, function.name.constData(), function.argumentCount, SQLITE_UTF8,
                                   &function, &callFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        raiseLastError(database);
}

void Connection::Impl::execute(const QByteArray& sql) const
{
    sqlite3* open = handle();
    trace(sql);
    if (sqlite3_exec(open, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        raiseLastError(open);
}

void Connection::Impl::trace(const QByteArray& sql) const
{
    if (statementTrace)
        statementTrace(QString::fromUtf8(sql), {});
}

void Connection::Impl::endTransaction(const QByteArray& sql)
{
    sqlite3* open = handle();
    trace(sql);
    transactionLevel = 0;
    reading = false;
    if (sqlite3_exec(open, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    const int code = sqlite3_errcode(open);
    const QString message = QString::fromUtf8(sqlite3_errmsg(open));
    // A COMMIT that fails leaves its transaction open.
    if (!sqlite3_get_autocommit(open))
        sqlite3_exec(open, "ROLLBACK", nullptr, nullptr, nullptr);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        raiseBusy();
    raiseDatabaseError(message);
}

QByteArray Connection::Impl::savepoint(int outerLevel)
{
    return "sp" + QByteArray::number(outerLevel);
}

QByteArray Connection::Impl::innermostSavepoint() const
{
    handle();
    if (transactionLevel == 0)
        raiseDatabaseError(QStringLiteral("No transaction is active."));
    return transactionLevel == 1 ? QByteArray() : savepoint(transactionLevel - 1);
}

}
