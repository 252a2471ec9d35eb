#pragma once

namespace ado {
class Connection;
}

// The one database connection the whole program shares, the fee library included.
namespace ModuleActionHelper {

// Opens the connection when it is not open, with the path the settings name at that moment;
// a failure raises and the next call tries again.
ado::Connection& GetConnection();
// At shut-down: commits what is still open and closes the connection, reporting nothing.
void CloseConnection();

}
