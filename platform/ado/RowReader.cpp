/*
 * Steps through a SQLite statement one row at a time and reads the current row's columns straight
 * from the statement. The reader either owns a statement it built from SQL or borrows one that a
 * Command has bound. In both cases start reads the column descriptions and begins the statement,
 * and the destructor finishes it. Text columns go through one RepeatedTexts pool per result. Every
 * read goes through type, which checks for a current row and an index in range before SQLite is
 * asked.
 */
#include "RowReader.h"

#include "DatabaseError.h"
#include "RepeatedTexts.h"
#include "ResultColumns.h"
#include "SqlValue.h"
#include "Statement.h"

namespace ado {

RowReader::RowReader(Connection& connection, const QString& sql)
    : m_owned(std::make_unique<Statement>(connection.impl(), sql)), m_statement(m_owned.get())
{
    // m_owned is declared before m_statement, so m_statement already points at the new statement
    // here.
    start();
}

RowReader::RowReader(Statement& statement) : m_statement(&statement)
{
    start();
}

RowReader::RowReader(RowReader&& other) noexcept
    : m_owned(std::move(other.m_owned)),
      m_statement(other.m_statement),
      m_columns(std::move(other.m_columns)),
      m_texts(std::move(other.m_texts)),
      m_atRow(other.m_atRow),
      m_done(other.m_done)
{
    // The moved-from reader must not finish the statement that this reader now steps.
    other.m_statement = nullptr;
}

RowReader::~RowReader()
{
    // A moved-from reader holds no statement and finishes nothing.
    if (m_statement)
        m_statement->finish();
}

void RowReader::start()
{
    m_columns = std::make_unique<ResultColumns>(m_statement->columns());
    m_texts = std::make_unique<RepeatedTexts>(m_columns->Count());
    m_statement->begin();
}

bool RowReader::Next()
{
    // Stepping a finished statement would start it again from its first row.
    m_atRow = !m_done && m_statement->step();
    // Once a step gives false, m_done stays true and every later Next returns false without
    // stepping.
    m_done = !m_atRow;
    return m_atRow;
}

int RowReader::FieldCount() const
{
    return m_columns->Count();
}

int RowReader::FieldIndex(const QString& name) const
{
    const int index = m_columns->Find(name);
    if (index < 0)
        raiseItemNotFound(name);
    return index;
}

const std::vector<int>& RowReader::Positions(const ColumnNames& columns) const
{
    return m_columns->Positions(columns);
}

bool RowReader::IsNull(int index) const
{
    return type(index) == SQLITE_NULL;
}

QString RowReader::Text(int index) const
{
    const SqlValue::Column column{m_statement->handle(), index, *m_texts};
    switch (type(index)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT:
        return column.text();
    default:
        // Numbers and blobs become text by Variant's own conversion.
        return SqlValue::read(column).toText();
    }
}

qint32 RowReader::Int(int index) const
{
    // An integer column is read as int64 and narrowed by Variant's toInt rules; other types
    // convert through Value.
    return type(index) == SQLITE_INTEGER ? Variant(sqlite3_column_int64(m_statement->handle(), index)).toInt()
                                         : Value(index).toInt();
}

qint64 RowReader::Integer(int index) const
{
    return type(index) == SQLITE_INTEGER ? sqlite3_column_int64(m_statement->handle(), index) : Value(index).toInteger();
}

double RowReader::Double(int index) const
{
    return type(index) == SQLITE_FLOAT ? sqlite3_column_double(m_statement->handle(), index) : Value(index).toDouble();
}

double RowReader::Date(int index) const
{
    // A date stored as a real is its day number and is read as it is; other types convert through
    // toDate.
    return type(index) == SQLITE_FLOAT ? sqlite3_column_double(m_statement->handle(), index) : Value(index).toDate();
}

Variant RowReader::Value(int index) const
{
    // Null gives the empty Variant rather than Variant::Null(), so it reads as 0, "" or day 0.
    if (type(index) == SQLITE_NULL)
        return Variant();
    return SqlValue::read(SqlValue::Column{m_statement->handle(), index, *m_texts});
}

void RowReader::requireRow(int index) const
{
    if (!m_atRow)
        raiseNoCurrentRecord();
    if (index < 0 || index >= m_columns->Count())
        raiseItemNotFound(QString::number(index));
}

int RowReader::type(int index) const
{
    // Raises before SQLite is asked, when there is no current row or no such column.
    requireRow(index);
    return sqlite3_column_type(m_statement->handle(), index);
}

}
