#pragma once

namespace ado {

class Connection;

// A record loaded with its parts by several queries. Another copy of the program may save between
// those queries, so the scope reads them all in one read transaction: every query sees the file as
// one state, and the other copy's commit waits until the scope ends. Inside a transaction that is
// open already the scope does nothing, since that transaction sees one state of the file as well.
// No save may begin inside it.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Connection& m_connection;
    bool m_began = false;
};

}
