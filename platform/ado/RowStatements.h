#pragma once

#include "Command.h"
#include "RecordId.h"
#include "Variant.h"

#include <QString>
#include <vector>

namespace ado {

class Connection;

// One column of a row being written and the value bound for it.
struct ColumnValue {
    QString column;
    ParameterType type;
    Variant value;
};
using ColumnValues = std::vector<ColumnValue>;

// The statements of every save, built one way: column names in brackets, every value a "?"
// parameter bound in column order, keys after values.
namespace RowStatements {

// "insert into T ([a],[b]) values (?,?)"; gives the number of rows added.
qint64 Insert(Connection& connection, const QString& table, const ColumnValues& columns);
// "update T set [a]=?,[b]=? where [k]=? and <condition>" (the condition when one is given); gives
// the number of rows changed. Without values nothing runs and 0 is given.
qint64 Update(Connection& connection, const QString& table, const ColumnValues& values, const ColumnValues& keys,
              const QString& condition = QString());
// Updates the rows that match, or, when none changed, inserts one row of keys and values.
void UpdateElseInsert(Connection& connection, const QString& table, const ColumnValues& values,
                      const ColumnValues& keys, const QString& condition = QString());
// "delete from T where [k]=?"; gives the number of rows removed.
qint64 Delete(Connection& connection, const QString& table, const ColumnValues& keys);

}

}
