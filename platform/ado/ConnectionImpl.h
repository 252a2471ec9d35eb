#pragma once

#include "Connection.h"

#include <QByteArray>
#include <sqlite3.h>

namespace ado {

struct Connection::Impl {
    struct Function {
        QByteArray name;
        int argumentCount;
        std::function<Variant(const std::vector<Variant>&)> body;
    };
    struct Closer {
        void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    // The open database; raises when the connection is closed.
    sqlite3* handle() const;
    // Raises the database's latest error, naming the file when one is given.
    [[noreturn]] static void raiseLastError(sqlite3* database, const QString& path = QString());
    static void install(sqlite3* database, Function& function);
    void execute(const QByteArray& sql) const;
    void trace(const QByteArray& sql) const;
    // Runs COMMIT or ROLLBACK of the outermost transaction; whatever happens, none is left open.
    void endTransaction(const QByteArray& sql);
    // The savepoint that a transaction begun inside the given level stands for.
    static QByteArray savepoint(int outerLevel);
    // The savepoint of the innermost transaction, empty for the outermost; raises when there is none.
    QByteArray innermostSavepoint() const;

    // The functions outlive any one handle so that every Open registers them again; they come
    // before the handle so that the handle, which points at them, is closed first.
    std::vector<std::unique_ptr<Function>> functions;
    Handle database;
    int transactionLevel = 0;
    // The outermost open transaction only reads (see ReadTransaction): no save begins inside it.
    bool reading = false;
    std::function<void(const QString& sql)> statementHook;
    std::function<void(const QString& sql, const std::vector<Variant>& parameters)> statementTrace;
};

}
