/*
 * Reads and replaces the school's details held in table T02. Load turns the first row of a select
 * into texts in the order Columns gives. Save builds the new row first, then inside
 * Transaction::Run compares a fresh Load with the caller's earlier one before deleting the table's
 * rows and inserting one row. Because that Load runs inside the transaction, it sees the stored
 * state at the moment of writing.
 */
#include "ModuleSchoolInfo.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "Transaction.h"

namespace ModuleSchoolInfo {

const QStringList& Columns()
{
    // A function-local static, built once on the first call, so Load and Save always use the same
    // column order.
    static const QStringList columns = {QStringLiteral("name"),    QStringLiteral("address1"),
                                        QStringLiteral("address2"), QStringLiteral("town"),
                                        QStringLiteral("country"), QStringLiteral("postcode"),
                                        QStringLiteral("email"),   QStringLiteral("website")};
    return columns;
}

QStringList Load()
{
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(QStringLiteral("select * from T02")));
    QStringList values;
    // With no row, the result is an empty list, so Save treats "nothing stored" as a state the
    // caller must also have loaded.
    if (!row.Ready())
        return values;
    for (const QString& column : Columns())
        values << row.Value(column).toText();
    return values;
}

void Save(const QStringList& loaded, const QStringList& values)
{
    ado::ColumnValues row;
    for (qsizetype index = 0; index < Columns().size(); ++index)
        row.push_back({Columns()[index], ado::ParameterType::Text, values.value(index)});
    Transaction::Run([&] {
        if (Load() != loaded)
            ado::RowClaim::Refuse(true, QStringLiteral("FormSchoolInfo"), QStringLiteral("The school information"));
        ado::Connection& connection = ModuleActionHelper::GetConnection();
        ado::RowStatements::Delete(connection, QStringLiteral("T02"), {});
        ado::RowStatements::Insert(connection, QStringLiteral("T02"), row);
    });
}

}
