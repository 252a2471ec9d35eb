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
    if (!connection.IsOpen()) {
        // The views that ask for today's date read it from the program's clock through this function.
        connection.CreateFunction(QStringLiteral("today"), 0, [](const std::vector<Variant>&) {
            return Variant::FromDate(ModuleStart::DateOnly(ModuleStart::Now()));
        });
        connection.Open(ModuleStart::GetConnectionString());
    }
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
