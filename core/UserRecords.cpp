#include "UserRecords.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "Transaction.h"

namespace UserRecords {

namespace {

const QString Table = QStringLiteral("ST");

ado::ColumnValues text(const QString& storedText)
{
    // The stored text holds hex digits only; it still goes in as a bound value, as every stored text does.
    return {{QStringLiteral("st01"), ado::ParameterType::Text, storedText}};
}

void remove(const QString& login, const QString& loadedText, ado::RowClaim::Intent intent)
{
    if (ado::RowStatements::Delete(ModuleActionHelper::GetConnection(), Table, text(loadedText)) == 0)
        // The stored text is the account's only version: a changed account and a removed one look
        // alike here, and both are told as changed.
        ado::RowClaim::Refuse(true, QStringLiteral("FormUsers"), QStringLiteral("The user \"%1\"").arg(login), intent);
}

}

QStringList Load()
{
    RecordSetWrapper rows(ModuleActionHelper::GetConnection().Execute(QStringLiteral("select * from ST")));
    QStringList texts;
    for (; rows.Ready(); rows.MoveNext())
        texts << rows.Value(0).toText();
    return texts;
}

void Insert(const QString& storedText)
{
    ado::RowStatements::Insert(ModuleActionHelper::GetConnection(), Table, text(storedText));
}

void Delete(const QString& login, const QString& loadedText)
{
    remove(login, loadedText, ado::RowClaim::Intent::DeleteFromList);
}

void Replace(const QString& login, const QString& loadedText, const QString& newText)
{
    Transaction::Run([&] {
        remove(login, loadedText, ado::RowClaim::Intent::Save);
        Insert(newText);
    });
}

}
