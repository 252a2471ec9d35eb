/*
 * Wraps one SQLite prepared statement of a connection. The constructor prepares the text and
 * refuses text that holds no statement or more than one. `bind` fills the markers, and then either
 * `run` steps to the end and collects every row into a Recordset, or `begin`/`step`/`finish` walk
 * the rows one at a time. `reset` rewinds and clears the bindings between runs. The connection's
 * `statementHook` hears the text at construction and at each reset, and `statementTrace` hears the
 * text with the bound values when a run begins.
 */
#include "Statement.h"

#include "DatabaseError.h"
#include "SqlValue.h"

#include <QHash>
#include <QRegularExpression>

namespace ado {

namespace {

// Strips one enclosing pair of brackets or double quotes, so "[My Table]" gives "My Table"; a
// single character or unmatched ends such as "[x" stay as they are.
QString unquoted(const QString& name)
{
    const bool quoted = name.size() >= 2
        && ((name.front() == u'[' && name.back() == u']') || (name.front() == u'"' && name.back() == u'"'));
    return quoted ? name.mid(1, name.size() - 2) : name;
}

// The aliases a query gives its tables ("from Classes c join Students as s"), in lower case,
// each with its table; SQLite reports only a column's real table.
QHash<QString, QString> tableAliases(const QString& sql)
{
    // After "from", "join" or a comma, this captures a bracketed, quoted or plain table name, an
    // optional "as", and the alias word; "from Classes c join Students as s" gives c→Classes and
    // s→Students.
    static const QRegularExpression tableAndAlias(
        QStringLiteral(R"((?:\bfrom|\bjoin|,)\s*(\[[^\]]+\]|"[^"]+"|\w+)\s+(?:as\s+)?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    // A table written without an alias, as in "from Classes where ...", still matches with the
    // following keyword as its alias; matches whose alias is one of these words are dropped.
    static const QStringList keywords = {
        QStringLiteral("cross"),     QStringLiteral("except"), QStringLiteral("from"),
        QStringLiteral("full"),      QStringLiteral("group"),  QStringLiteral("having"),
        QStringLiteral("indexed"),   QStringLiteral("inner"),  QStringLiteral("intersect"),
        QStringLiteral("join"),      QStringLiteral("left"),   QStringLiteral("limit"),
        QStringLiteral("natural"),   QStringLiteral("not"),    QStringLiteral("on"),
        QStringLiteral("order"),     QStringLiteral("outer"),  QStringLiteral("right"),
        QStringLiteral("union"),     QStringLiteral("using"),  QStringLiteral("where"),
        QStringLiteral("window")};
    QHash<QString, QString> aliases;
    for (const QRegularExpressionMatch& match : tableAndAlias.globalMatch(sql)) {
        const QString alias = match.captured(2).toLower();
        // A later use of the same alias replaces the earlier table, because insert overwrites the
        // value.
        if (!keywords.contains(alias))
            aliases.insert(alias, unquoted(match.captured(1)));
    }
    return aliases;
}

// Without column metadata this gives an empty table for every column, so `columns()` then finds no
// aliases.
QString originTable(sqlite3_stmt* statement, int index)
{
#ifdef ADO_HAVE_COLUMN_METADATA
    return QString::fromUtf8(sqlite3_column_table_name(statement, index));
#else
    Q_UNUSED(statement);
    Q_UNUSED(index);
    return QString();
#endif
}

}

Statement::Statement(const Connection::Impl& connection, const QString& sql)
    : m_connection(connection), m_database(connection.handle()), m_sql(sql)
{
    // The hook runs before preparing, so it sees the text even when the text fails to prepare.
    if (connection.statementHook)
        connection.statementHook(sql);
    const QByteArray text = sql.toUtf8();
    const char* end = text.constData() + text.size();
    const char* tail = nullptr;
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(m_database, text.constData(), static_cast<int>(text.size()), &prepared, &tail);
    m_statement.reset(prepared);
    if (result != SQLITE_OK)
        Connection::Impl::raiseLastError(m_database);
    // Text that is empty or holds only comments prepares successfully but yields a null handle.
    if (!m_statement)
        raiseDatabaseError(QStringLiteral("The command text holds no statement."));
    // What follows the first statement may only be spaces, semicolons and comments, which prepare to nothing.
    sqlite3_stmt* next = nullptr;
    // Prepares whatever follows the first statement; "select 1; select 2" yields a second handle
    // and raises, while "select 1; -- end" yields none.
    const int nextResult = sqlite3_prepare_v2(m_database, tail, static_cast<int>(end - tail), &next, nullptr);
    // Holding the second handle in a Handle finalizes it even when the next line raises.
    const Handle following(next);
    if (nextResult != SQLITE_OK || following)
        raiseDatabaseError(QStringLiteral("The command text holds more than one statement: %1").arg(sql));
}

void Statement::reset()
{
    // Each rerun is reported to the hook again, just as the first preparation was.
    if (m_connection.statementHook)
        m_connection.statementHook(m_sql);
    sqlite3_reset(m_statement.get());
    // Clearing the bindings leaves every marker NULL, so a value bound for an earlier run cannot
    // leak into the next one.
    sqlite3_clear_bindings(m_statement.get());
    // Emptied so that the next trace lists only the values bound for the coming run.
    m_traced.clear();
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement.get());
}

void Statement::bind(int position, const Variant& value)
{
    if (SqlValue::write(value, SqlValue::Parameter{m_statement.get(), position}) != SQLITE_OK)
        Connection::Impl::raiseLastError(m_database);
    if (m_connection.statementTrace)
        m_traced.push_back(value);
}

void Statement::begin()
{
    if (m_connection.statementTrace)
        m_connection.statementTrace(m_sql, m_traced);
}

bool Statement::step()
{
    const int result = sqlite3_step(m_statement.get());
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        Connection::Impl::raiseLastError(m_database);
    return false;
}

void Statement::finish()
{
    sqlite3_reset(m_statement.get());
}

// The steps run to completion before the Recordset is made, so every row is held in memory at
// once.
std::shared_ptr<Recordset> Statement::run(qint64* recordsAffected, Recordset::CursorType cursor)
{
    begin();
    sqlite3_stmt* statement = m_statement.get();
    const int columnCount = sqlite3_column_count(statement);
    // This snapshot of total changes lets the count below tell whether this statement itself
    // changed any rows.
    const qint64 changesBefore = sqlite3_total_changes64(m_database);
    std::vector<std::vector<Variant>> rows;
    // One RepeatedTexts, sized to the column count, serves every row read in this run.
    RepeatedTexts texts(columnCount);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<Variant>& row = rows.emplace_back();
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            row.push_back(SqlValue::read(SqlValue::Column{statement, i, texts}));
    }
    if (result != SQLITE_DONE)
        Connection::Impl::raiseLastError(m_database);

    auto recordset = std::make_shared<Recordset>();
    // A statement with no result columns gets a Recordset that is never opened. Counts follow from
    // the line below: a select gives -1, an insert of 3 rows gives 3, and a CREATE run right after
    // that insert gives 0.
    if (columnCount > 0)
        recordset->openWith(columns(), std::move(rows), cursor);
    if (recordsAffected) {
        // sqlite3_changes keeps the count of the last insert, update or delete, so a statement that
        // changed nothing (a CREATE, say) would otherwise report an older statement's count.
        const bool changed = sqlite3_total_changes64(m_database) != changesBefore;
        *recordsAffected = columnCount > 0 ? -1 : changed ? sqlite3_changes64(m_database) : 0;
    }
    return recordset;
}

ResultColumns Statement::columns() const
{
    // The aliases are parsed from the SQL text each time the columns are asked for.
    const QHash<QString, QString> aliases = tableAliases(m_sql);
    std::vector<ResultColumn> columns;
    for (int i = 0; i < sqlite3_column_count(m_statement.get()); ++i) {
        ResultColumn column{QString::fromUtf8(sqlite3_column_name(m_statement.get(), i)),
                                 originTable(m_statement.get(), i), {}};
        // A column gets every alias whose table matches its origin table, compared without regard
        // to case; "Name" from Students with s→Students gets ["s"], and a column with no origin
        // table gets none.
        for (auto alias = aliases.cbegin(); alias != aliases.cend(); ++alias) {
            if (!column.table.isEmpty() && alias.value().compare(column.table, Qt::CaseInsensitive) == 0)
                column.aliases << alias.key();
        }
        columns.push_back(std::move(column));
    }
    return ResultColumns(std::move(columns));
}

}
