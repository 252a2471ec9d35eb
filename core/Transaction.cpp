/*
 * Hands the work to ado's transaction runner on the module's shared connection.
 */
#include "Transaction.h"

#include "ModuleActionHelper.h"
#include "TransactionScope.h"

namespace Transaction {

void Run(const std::function<void()>& work)
{
    ado::RunInTransaction(ModuleActionHelper::GetConnection(), work);
}

}
