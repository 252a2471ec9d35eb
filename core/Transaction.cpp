#include "Transaction.h"

#include "Connection.h"
#include "ModuleActionHelper.h"

namespace Transaction {

void Run(const std::function<void()>& work)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    connection.BeginTrans();
    const int level = connection.TransactionLevel();
    try {
        work();
        connection.CommitTrans();
    } catch (...) {
        // A commit that failed has already rolled its transaction back.
        if (connection.TransactionLevel() >= level)
            connection.RollbackTrans();
        throw;
    }
}

}
