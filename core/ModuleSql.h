#pragma once

#include <QString>

namespace ModuleSql {

// The text with every apostrophe doubled, for a value placed between apostrophes in SQL text.
QString SqlQuote(const QString& text);
// The first column of the first row of the query on the shared connection, as text;
// "" when there is no row or the value is Null.
QString ExecuteScalar(const QString& sql);

}
