/*
 * Finds a result's columns by name, first by the plain name and then by "table.column", comparing
 * without regard to case. Positions resolves a reader's whole list of names once and keeps the
 * answer keyed by the list's serial, so later calls with the same list return the same vector.
 */
#include "ResultColumns.h"

#include "ColumnNames.h"
#include "DatabaseError.h"

namespace ado {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}

int ResultColumns::Find(const QString& name) const
{
    // The first column in result order wins, so a name shared by two joined columns gives the
    // leftmost one.
    for (int i = 0; i < Count(); ++i) {
        if (sameName(At(i).name, name))
            return i;
    }
    const qsizetype dot = name.indexOf(u'.');
    // A dot at position 0 leaves nothing for a table, so such a name is not split. Example:
    // "s.name" finds a column named "name" whose table is s, or is aliased s, or is unknown.
    if (dot > 0) {
        const QString table = name.left(dot);
        const QString columnName = name.mid(dot + 1);
        for (int i = 0; i < Count(); ++i) {
            const ResultColumn& column = At(i);
            // A column whose table SQLite cannot tell (an expression, or a build without column
            // origins) answers to any table name.
            const bool fromTable = column.table.isEmpty() || sameName(column.table, table)
                || column.aliases.contains(table, Qt::CaseInsensitive);
            if (fromTable && sameName(column.name, columnName))
                return i;
        }
    }
    return -1;
}

const std::vector<int>& ResultColumns::Positions(const ColumnNames& columns) const
{
    // A linear scan; the list grows by one entry for each different serial asked for.
    for (const auto& [serial, positions] : m_positions) {
        if (serial == columns.Serial())
            return positions;
    }
    std::vector<int> positions;
    positions.reserve(columns.Names().size());
    for (const QString& name : columns.Names()) {
        const int position = Find(name);
        if (position < 0)
            raiseItemNotFound(name);
        positions.push_back(position);
    }
    // emplace_back on a deque leaves earlier entries where they are, so references already
    // returned stay valid.
    return m_positions.emplace_back(columns.Serial(), std::move(positions)).second;
}

}
