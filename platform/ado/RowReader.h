#pragma once

#include "Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace ado {

class ColumnNames;
class Connection;
class RepeatedTexts;
class ResultColumns;
class Statement;

// The rows of a query taken one at a time, as the database steps through them, for a reader that
// builds records of its own from each row: nothing of a row is kept once the reader has moved on,
// so reading many rows costs no copy of the result. Columns are found by position or by name as a
// Recordset finds them; a Null column reads as the empty value (0, "", day 0), as the record
// readers take it.
class RowReader {
public:
    // Runs a query without parameters on the connection.
    RowReader(Connection& connection, const QString& sql);
    RowReader(RowReader&& other) noexcept;
    RowReader& operator=(RowReader&&) = delete;
    ~RowReader();

    // Moves to the next row, the first at the first call; false when none is left.
    bool Next();

    int FieldCount() const;
    // Raises when the result has no column of that name.
    int FieldIndex(const QString& name) const;
    // The positions of the reader's columns in the list's order, looked up once per result.
    const std::vector<int>& Positions(const ColumnNames& columns) const;

    // The current row's values, converted as a Variant of the stored value converts.
    bool IsNull(int index) const;
    QString Text(int index) const;
    qint32 Int(int index) const;
    qint64 Integer(int index) const;
    double Double(int index) const;
    double Date(int index) const;
    // The stored value as it is, the empty value for Null.
    Variant Value(int index) const;

private:
    friend class Command;
    // Reads a run of a statement that a command owns and has bound.
    explicit RowReader(Statement& statement);
    void start();
    void requireRow(int index) const;
    int type(int index) const;

    std::unique_ptr<Statement> m_owned;
    Statement* m_statement;
    std::unique_ptr<ResultColumns> m_columns;
    std::unique_ptr<RepeatedTexts> m_texts;
    bool m_atRow = false;
    bool m_done = false;
};

}
