/*
 * Holds a whole query result in memory, which Statement fills through openWith. The current
 * position is an index into m_visible, the list of row numbers that the filter keeps, and Eof is
 * that position at the end of the list. A text filter parses "column = value". Numeric filters
 * look rows up in an index of one column, built at the first numeric filter on that column and
 * kept until the result is reopened or another column is filtered. Close turns the object back
 * into a default closed recordset, and methods that read rows or columns raise on a closed one
 * through requireOpen.
 */
#include "Recordset.h"

#include "ColumnNames.h"
#include "Connection.h"
#include "DatabaseError.h"
#include "Statement.h"

#include <QLocale>
#include <QRegularExpression>
#include <numeric>

namespace ado {

std::shared_ptr<Recordset> Recordset::Open(Connection& connection, const QString& sql, CursorType cursor)
{
    return Statement(connection.impl(), sql).run(nullptr, cursor);
}

void Recordset::openWith(ResultColumns columns, std::vector<std::vector<Variant>> rows, CursorType cursor)
{
    m_open = true;
    m_cursor = cursor;
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    // The index and the filter describe the previous rows, so they are dropped; a kept index would
    // hand out row numbers of the old result.
    m_indexedColumn = -1;
    m_index.clear();
    m_filterText.clear();
    m_filterColumn = -1;
    // Every row is visible and the position is at the first one.
    showAll();
}

void Recordset::Close()
{
    *this = Recordset();
}

bool Recordset::Bof() const
{
    requireOpen();
    // Moving only forward, the position is before the first row only when there is none.
    return m_visible.empty();
}

bool Recordset::Eof() const
{
    requireOpen();
    // The position reaches size() only through MoveNext past the last visible row, or at once when
    // no row passes.
    return m_position >= m_visible.size();
}

void Recordset::MoveFirst()
{
    requireOpen();
    m_position = 0;
}

void Recordset::MoveNext()
{
    // Raising at Eof keeps m_position from going past size(), so the >= test in Eof and the index
    // in currentRow stay in range.
    if (Eof())
        raiseNoCurrentRecord();
    ++m_position;
}

qint64 Recordset::RecordCount() const
{
    requireOpen();
    return static_cast<qint64>(m_visible.size());
}

int Recordset::FieldCount() const
{
    requireOpen();
    return m_columns.Count();
}

QString Recordset::FieldName(int index) const
{
    // FieldCount raises first when the recordset is closed.
    if (index < 0 || index >= FieldCount())
        raiseItemNotFound(QString::number(index));
    return m_columns.At(index).name;
}

Variant Recordset::Value(int index) const
{
    return Field(index);
}

Variant Recordset::Value(const QString& name) const
{
    return Field(FieldIndex(name));
}

const Variant& Recordset::Field(int index) const
{
    if (index < 0 || index >= FieldCount())
        raiseItemNotFound(QString::number(index));
    // currentRow raises at Eof; the column range is checked above.
    return currentRow()[index];
}

const std::vector<int>& Recordset::Positions(const ColumnNames& columns) const
{
    requireOpen();
    return m_columns.Positions(columns);
}

void Recordset::setFilter(const QString& filter)
{
    requireOpen();
    // Text of only spaces counts as empty and clears the filter.
    if (filter.trimmed().isEmpty()) {
        m_filterText.clear();
        m_filterColumn = -1;
        showAll();
        return;
    }
    // The column is either in brackets, holding anything but "]", or made of word characters and
    // dots; the value is either text between apostrophes with '' for one apostrophe, or a signed
    // decimal number with an optional exponent. Example: "[Class Id] = 12" gives column "Class Id"
    // and number 12; "name = 'O''Neil'" gives the text O'Neil.
    static const QRegularExpression columnEqualsValue(QStringLiteral(
        R"(^\s*(\[[^\]]+\]|[\w.]+)\s*=\s*(?:'((?:[^']|'')*)'|([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))\s*$)"));
    const QRegularExpressionMatch match = columnEqualsValue.match(filter);
    if (!match.hasMatch())
        raiseDatabaseError(QStringLiteral("The filter is not of the form column = number or column = 'text': %1").arg(filter));
    QString column = match.captured(1);
    if (column.startsWith(u'['))
        column = column.mid(1, column.size() - 2);
    const int index = FieldIndex(column);
    // The C locale reads "1.5" with a point whatever the user's locale is.
    const Variant value = match.hasCaptured(2) ? Variant(match.captured(2).replace(QStringLiteral("''"), QStringLiteral("'")))
                                               : Variant(QLocale::c().toDouble(match.captured(3)));
    // Numbers go through the column index; texts compare every row with sameValue and use no
    // index.
    if (value.kind() == Variant::Kind::Double) {
        m_visible = rowsWithNumber(index, value.toDouble());
    } else {
        m_visible.clear();
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            if (m_rows[row][index].sameValue(value))
                m_visible.push_back(row);
        }
    }
    m_position = 0;
    m_filterText = filter;
    // The text now describes the filter, so any positional filter is forgotten and Filter returns
    // this text.
    m_filterColumn = -1;
}

void Recordset::setFilter(int column, double number)
{
    if (column < 0 || column >= FieldCount())
        raiseItemNotFound(QString::number(column));
    // FieldCount raises first on a closed recordset. The returned list is copied into m_visible,
    // so a later rebuild of the index does not change it.
    m_visible = rowsWithNumber(column, number);
    m_position = 0;
    m_filterText.clear();
    m_filterColumn = column;
    m_filterNumber = number;
}

QString Recordset::Filter() const
{
    if (m_filterColumn < 0)
        return m_filterText;
    // Seventeen significant digits give back the same double; for example column "id" and number
    // 42 give "id = 42".
    return m_columns.At(m_filterColumn).name + QStringLiteral(" = ") + QString::number(m_filterNumber, 'g', 17);
}

const std::vector<std::size_t>& Recordset::rowsWithNumber(int column, double number)
{
    // A cell equals a number when it converts to that number (Variant::sameValue); -0 is 0 and NaN
    // equals nothing.
    const auto key = [](double value) { return value == 0 ? 0.0 : value; };
    // One column is indexed at a time; filtering by another column rebuilds the index for that
    // column and drops the old one.
    if (m_indexedColumn != column) {
        m_index.clear();
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            const Variant& value = m_rows[row][column];
            // Null and non-numeric cells can never equal a number.
            if (value.isNull() || !value.isNumeric())
                continue;
            const double cellNumber = value.toDouble();
            // The comparison is false only for NaN, so NaN cells stay out of the index.
            if (cellNumber == cellNumber)
                m_index[key(cellNumber)].push_back(row);
        }
        m_indexedColumn = column;
    }
    // A static empty list lets a reference be returned when no row matches.
    static const std::vector<std::size_t> none;
    const auto found = m_index.find(key(number));
    return found == m_index.end() ? none : found->second;
}

void Recordset::requireOpen() const
{
    if (!m_open)
        raiseClosed();
}

int Recordset::FieldIndex(const QString& name) const
{
    requireOpen();
    // Find tries the plain name first and then "table.column".
    const int index = m_columns.Find(name);
    if (index < 0)
        raiseItemNotFound(name);
    return index;
}

const std::vector<Variant>& Recordset::currentRow() const
{
    if (Eof())
        raiseNoCurrentRecord();
    // m_visible maps the position to the row's number in m_rows.
    return m_rows[m_visible[m_position]];
}

void Recordset::showAll()
{
    m_visible.resize(m_rows.size());
    // Fills 0, 1, …, n-1, so the visible rows are all rows in stored order.
    std::iota(m_visible.begin(), m_visible.end(), std::size_t{0});
    m_position = 0;
}

}
