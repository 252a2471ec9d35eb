#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace ado {

class ColumnNames;

// One column of a query's result: its name, the table it comes from (empty when it is not a
// plain column) and the names the query gives that table.
struct ResultColumn {
    QString name;
    QString table;
    QStringList aliases;
};

// The columns of one result, found by name without regard to case or, where a join gives two
// columns one name, by "table.column".
class ResultColumns {
public:
    ResultColumns() = default;
    explicit ResultColumns(std::vector<ResultColumn> columns) : m_columns(std::move(columns)) {}

    int Count() const { return static_cast<int>(m_columns.size()); }
    const ResultColumn& At(int index) const { return m_columns[static_cast<std::size_t>(index)]; }
    // The column's position, or -1 when the result has none of that name.
    int Find(const QString& name) const;
    // The positions of a reader's columns in the list's order, looked up at the reader's first
    // call and kept; a name that does not exist raises.
    const std::vector<int>& Positions(const ColumnNames& columns) const;

private:
    std::vector<ResultColumn> m_columns;
    // By the list's serial; a deque, so that the positions a reader holds stay in place while a
    // reader it calls adds its own.
    mutable std::deque<std::pair<quint64, std::vector<int>>> m_positions;
};

}
