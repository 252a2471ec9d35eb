#pragma once

#include "ConnectionImpl.h"
#include "Recordset.h"

namespace ado {

// One prepared statement of an open connection. The text must hold exactly one statement, so
// that nothing after a semicolon is silently left unrun.
class Statement {
public:
    Statement(const Connection::Impl& connection, const QString& sql);

    int parameterCount() const;
    // Makes the prepared statement ready to run again with new parameters.
    void reset();
    // Binds the value at the 1-based marker position according to its kind.
    void bind(int position, const Variant& value);
    // Runs the statement to its end. A statement with result columns gives their rows, open;
    // any other gives a closed result and the number of rows it changed.
    std::shared_ptr<Recordset> run(qint64* recordsAffected, Recordset::CursorType cursor);

    // A run taken one row at a time: begin, then step while it gives a row; finish ends the run
    // early, so that the statement holds no read of the file until it runs again.
    void begin();
    // True at a row, whose columns the handle then gives; false past the last; raises on failure.
    bool step();
    void finish();
    sqlite3_stmt* handle() const { return m_statement.get(); }
    ResultColumns columns() const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Handle = std::unique_ptr<sqlite3_stmt, Finalizer>;

    const Connection::Impl& m_connection;
    sqlite3* m_database;
    QString m_sql;
    Handle m_statement;
    std::vector<Variant> m_traced; // the bound values, kept only while the connection is traced
};

}
