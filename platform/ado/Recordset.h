#pragma once

#include "ResultColumns.h"
#include "Variant.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ado {

class ColumnNames;
class Connection;

// The rows of a query, read into memory when it runs, with a current row.
// Columns are found by 0-based position or by name without regard to case; where a join gives
// two columns one name, "table.column" finds each of them.
class Recordset {
public:
    enum class CursorType { ForwardOnly, Static };

    // A closed recordset, as a statement without a result gives.
    Recordset() = default;
    // Runs a query on the connection and opens its result with the given cursor.
    static std::shared_ptr<Recordset> Open(Connection& connection, const QString& sql,
                                           CursorType cursor = CursorType::Static);

    bool IsOpen() const { return m_open; }
    void Close();
    CursorType Cursor() const { return m_cursor; }

    // Named Bof and Eof because EOF is a macro of the C library.
    bool Bof() const;
    bool Eof() const;
    void MoveFirst();
    void MoveNext();
    // The rows passing the current filter.
    qint64 RecordCount() const;

    int FieldCount() const;
    QString FieldName(int index) const;
    // Null columns give Variant::Null(). A position or a name that does not exist raises.
    Variant Value(int index) const;
    Variant Value(const QString& name) const;
    // The current row's value at the position, without a copy; raises as Value does.
    const Variant& Field(int index) const;
    // The position of the column by name, as Value finds it; raises when there is none.
    int FieldIndex(const QString& name) const;
    // The positions of the reader's columns in the list's order, looked up at the first call
    // and kept with the result; a name that does not exist raises.
    const std::vector<int>& Positions(const ColumnNames& columns) const;

    // "column = value" (a number, or a text between apostrophes) keeps only the rows whose column
    // equals the value and moves to the first of them; an empty text shows every row again.
    void setFilter(const QString& filter);
    // Keeps only the rows whose column at the position equals the number, as "column = number" does.
    void setFilter(int column, double number);
    QString Filter() const;

private:
    friend class Statement;
    void openWith(ResultColumns columns, std::vector<std::vector<Variant>> rows, CursorType cursor);
    void requireOpen() const;
    const std::vector<Variant>& currentRow() const;
    void showAll();
    // The rows whose column equals the number, in order, through an index of that column.
    const std::vector<std::size_t>& rowsWithNumber(int column, double number);

    bool m_open = false;
    CursorType m_cursor = CursorType::Static;
    ResultColumns m_columns;
    // A row to each allocation: one block for the whole result would be fresh memory of many
    // megabytes at every load, which costs more to touch than the rows' own small blocks.
    std::vector<std::vector<Variant>> m_rows;
    std::vector<std::size_t> m_visible; // row numbers passing the filter, in order
    std::size_t m_position = 0;         // index into m_visible; == size() is EOF
    QString m_filterText;
    // A filter by position keeps its column and number, so that narrowing a result to each of
    // thousands of ids writes no text; the text is made when asked for.
    int m_filterColumn = -1;
    double m_filterNumber = 0;
    // The rows by the number each holds in one column, made at the first numeric filter on it:
    // a loop that narrows one result to each of many ids then takes time in proportion to the rows.
    int m_indexedColumn = -1;
    std::unordered_map<double, std::vector<std::size_t>> m_index;
};

}
