#include "ModuleActionHelper.h"

#include "Connection.h"
#include "ModuleStart.h"

namespace {

ado::Connection& sharedConnection()
{
    static ado::Connection connection;
    return connection;
}

}

namespace ModuleActionHelper {

ado::Connection& GetConnection()
{
    ado::Connection& connection = sharedConnection();
    if (!connection.IsOpen())
        connection.Open(ModuleStart::GetConnectionString());
    return connection;
}

void CloseConnection()
{
    ado::Connection& connection = sharedConnection();
    if (!connection.IsOpen())
        return;
    try {
        while (connection.TransactionLevel() > 0)
            connection.CommitTrans();
    } catch (...) {
        // A commit that fails at shut-down has been rolled back; there is no one left to tell.
    }
    connection.Close();
}

}
