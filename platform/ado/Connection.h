#pragma once

#include "Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ado {

class Recordset;

// One open database file. Opening never creates a missing file; a file that another
// connection holds locked is waited for briefly before an operation fails.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file at the path; raises when it is missing, not a database or unreadable.
    void Open(const QString& path);
    // How long connections opened from now on wait for another copy's lock before they give up.
    static void SetBusyTimeout(int milliseconds);
    // Closes the file; an open transaction is rolled back. Closing a closed connection does nothing.
    void Close();
    bool IsOpen() const;

    // Runs one statement. A query gives an open, static result; any other statement gives a closed
    // result and, when asked, the number of rows it changed.
    std::shared_ptr<Recordset> Execute(const QString& sql, qint64* recordsAffected = nullptr);

    // A transaction begun inside another is a savepoint of the outer one.
    void BeginTrans();
    // Commits the innermost transaction; a commit that fails is rolled back and raises.
    void CommitTrans();
    void RollbackTrans();
    int TransactionLevel() const;

    // Makes a function of the program callable from SQL on this connection (for views that need
    // the program's own notion of a value, such as today's date).
    void CreateFunction(const QString& name, int argumentCount,
                        std::function<Variant(const std::vector<Variant>&)> function);

    // The new row's id of the last insert on this connection.
    qint64 LastInsertId() const;

    // Called with the text of every statement just before it runs (transaction control aside), so
    // that a test can count what a routine asks of the database or make one statement fail by
    // raising. An empty function removes the hook.
    void setStatementHook(std::function<void(const QString& sql)> hook);
    // Called with the text and the bound values of every statement as it runs, transaction control
    // included, so that a benchmark can run exactly the same work on SQLite alone. An empty
    // function removes the trace.
    void setStatementTrace(std::function<void(const QString& sql, const std::vector<Variant>& parameters)> trace);

    // The database behind the connection; only the layer's own classes reach into it.
    struct Impl;
    Impl& impl() const;

private:
    std::unique_ptr<Impl> m_impl;
};

}
