#pragma once

#include "Connection.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// A text in a failed expectation is printed as the text itself.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Each row of a query on the connection as its fields joined by "|", a Null field as NULL: a form
// that test failures print readably. Written here in full for the fee library's tests, which have
// a connection of their own and nothing of the program.
inline std::vector<std::string> RowsOf(ado::Connection& connection, const QString& sql)
{
    std::vector<std::string> lines;
    const auto result = connection.Execute(sql);
    for (; !result->Eof(); result->MoveNext()) {
        QStringList fields;
        for (int i = 0; i < result->FieldCount(); ++i) {
            const Variant value = result->Value(i);
            fields << (value.isNull() ? QStringLiteral("NULL") : value.toText());
        }
        lines.push_back(fields.join(QLatin1Char('|')).toStdString());
    }
    return lines;
}

// The same on the program's shared connection.
std::vector<std::string> QueryRows(const QString& sql);

// Every row of the tables in the order they were stored, each led by its table's name: what a save
// that fails must leave as it was.
std::vector<std::string> TableRows(std::initializer_list<const char*> tables);

// For the fixtures whose tests read back what was stored on the shared connection.
class StoredRows {
protected:
    using Lines = std::vector<std::string>;

    // Each row of the query on the shared connection, as QueryRows gives it.
    static Lines rows(const QString& sql) { return QueryRows(sql); }
};
