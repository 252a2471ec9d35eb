#include "Connection.h"

#include "ConnectionImpl.h"
#include "DatabaseError.h"
#include "Recordset.h"
#include "Statement.h"

#include <algorithm>

namespace ado {

namespace {

// Long enough for the saves of another copy of the program, each one short transaction, to finish
// one after the other; a lock held longer is reported in plain words.
int BusyTimeoutMilliseconds = 10000;

}

Connection::Connection() : m_impl(std::make_unique<Impl>()) {}

void Connection::SetBusyTimeout(int milliseconds)
{
    BusyTimeoutMilliseconds = milliseconds;
}

Connection::~Connection() = default;

void Connection::Open(const QString& path)
{
    Close();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Impl::Handle database(opened);
    if (result != SQLITE_OK)
        Impl::raiseLastError(opened, path);
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    // SQLite reads nothing when it opens a file; reading now makes a text file or a folder fail here.
    if (sqlite3_exec(opened, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        Impl::raiseLastError(opened, path);
    for (const auto& function : m_impl->functions)
        Impl::install(opened, *function);
    m_impl->database = std::move(database);
}

void Connection::Close()
{
    // Closing the handle rolls back a transaction that is still open.
    m_impl->database.reset();
    m_impl->transactionLevel = 0;
    m_impl->reading = false;
}

bool Connection::IsOpen() const
{
    return m_impl->database != nullptr;
}

std::shared_ptr<Recordset> Connection::Execute(const QString& sql, qint64* recordsAffected)
{
    return Statement(*m_impl, sql).run(recordsAffected, Recordset::CursorType::Static);
}

void Connection::BeginTrans()
{
    // A write inside a read would have to raise the read's shared lock, which another copy's
    // waiting commit can refuse at once; saves begin outside any read.
    if (m_impl->reading)
        raiseDatabaseError(QStringLiteral("A save cannot begin inside a read transaction."));
    const int level = m_impl->transactionLevel;
    m_impl->execute(level == 0 ? QByteArray("BEGIN IMMEDIATE") : "SAVEPOINT " + Impl::savepoint(level));
    ++m_impl->transactionLevel;
}

void Connection::CommitTrans()
{
    const QByteArray savepoint = m_impl->innermostSavepoint();
    if (savepoint.isEmpty()) {
        m_impl->endTransaction("COMMIT");
        return;
    }
    m_impl->execute("RELEASE " + savepoint);
    --m_impl->transactionLevel;
}

void Connection::RollbackTrans()
{
    const QByteArray savepoint = m_impl->innermostSavepoint();
    if (savepoint.isEmpty()) {
        m_impl->endTransaction("ROLLBACK");
        return;
    }
    // Rolling back to a savepoint keeps it open, so it is released as well.
    m_impl->execute("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint);
    --m_impl->transactionLevel;
}

int Connection::TransactionLevel() const
{
    return m_impl->transactionLevel;
}

void Connection::CreateFunction(const QString& name, int argumentCount,
                                std::function<Variant(const std::vector<Variant>&)> function)
{
    auto created = std::make_unique<Impl::Function>(Impl::Function{name.toUtf8(), argumentCount, std::move(function)});
    // Registering the new function first means SQLite no longer points at the one it replaces.
    if (m_impl->database)
        Impl::install(m_impl->database.get(), *created);
    auto& functions = m_impl->functions;
    const auto sameFunction = [&](const std::unique_ptr<Impl::Function>& kept) {
        return kept->argumentCount == argumentCount
            && QString::fromUtf8(kept->name).compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto existing = std::find_if(functions.begin(), functions.end(), sameFunction);
    if (existing != functions.end())
        *existing = std::move(created);
    else
        functions.push_back(std::move(created));
}

qint64 Connection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_impl->handle());
}

void Connection::setStatementHook(std::function<void(const QString& sql)> hook)
{
    m_impl->statementHook = std::move(hook);
}

void Connection::setStatementTrace(
    std::function<void(const QString& sql, const std::vector<Variant>& parameters)> trace)
{
    m_impl->statementTrace = std::move(trace);
}

Connection::Impl& Connection::impl() const
{
    return *m_impl;
}

}
