#include "UserRecords.h"

#include "AppError.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "SecurityManager.h"
#include "Transaction.h"

namespace UserRecords {

namespace {

const QString Table = QStringLiteral("ST");

ado::ColumnValues text(const QString& storedText)
{
    // The stored text holds hex digits only; it still goes in as a bound value, as every stored text does.
    return {{QStringLiteral("st01"), ado::ParameterType::Text, storedText}};
}

// The stored text is the account's only version, so an account another copy changed is told from
// one it removed by its login: a changed account is still stored under it.
bool stored(const QString& login)
{
    for (const QString& storedText : Load()) {
        try {
            if (SecurityManager::instance().GGGGGG(storedText).Login == login)
                return true;
        } catch (const AppError&) {
            // An account that does not decode is no account of this login; the list reports it.
        }
    }
    return false;
}

void remove(const QString& login, const QString& loadedText, ado::RowClaim::Intent intent)
{
    if (ado::RowStatements::Delete(ModuleActionHelper::GetConnection(), Table, text(loadedText)) == 0)
        ado::RowClaim::Refuse(stored(login), QStringLiteral("FormUsers"), QStringLiteral("The user \"%1\"").arg(login),
                              intent);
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
