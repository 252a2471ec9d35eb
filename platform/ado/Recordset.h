#pragma once

#include "Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ado {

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

    // "column = value" (a number, or a text between apostrophes) keeps only the rows whose column
    // equals the value and moves to the first of them; an empty text shows every row again.
    void setFilter(const QString& filter);
    const QString& Filter() const { return m_filterText; }

private:
    friend class Statement;
    struct Column {
        QString name;
        QString table;       // the table the column comes from; empty when not a plain column
        QStringList aliases; // the names the query gives that table
    };
    void openWith(std::vector<Column> columns, std::vector<std::vector<Variant>> rows, CursorType cursor);
    void requireOpen() const;
    int columnIndex(const QString& name) const;
    const std::vector<Variant>& currentRow() const;
    void showAll();
    // The rows whose column equals the number, in order, through an index of that column.
    const std::vector<std::size_t>& rowsWithNumber(int column, double number);

    bool m_open = false;
    CursorType m_cursor = CursorType::Static;
    std::vector<Column> m_columns;
    std::vector<std::vector<Variant>> m_rows;
    std::vector<std::size_t> m_visible; // row numbers passing the filter, in order
    std::size_t m_position = 0;         // index into m_visible; == size() is EOF
    QString m_filterText;
    // The rows by the number each holds in one column, made at the first numeric filter on it:
    // a loop that narrows one result to each of many ids then takes time in proportion to the rows.
    int m_indexedColumn = -1;
    std::unordered_map<double, std::vector<std::size_t>> m_index;
};

}
