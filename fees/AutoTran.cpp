#include "AutoTran.h"

#include "Connection.h"
#include "Recordset.h"

AutoTran::~AutoTran()
{
    if (!m_Connection)
        return;
    // A destructor cannot raise: a commit that fails is rolled back by the connection itself.
    try {
        if (m_CommitFlag)
            m_Connection->CommitTrans();
        else
            m_Connection->RollbackTrans();
    } catch (...) {
    }
}

void AutoTran::BeginTransaction(ado::Connection& con)
{
    m_CommitFlag = false;
    con.BeginTrans();
    m_Connection = &con;
}

std::shared_ptr<ado::Recordset> AutoTran::Execute(const QString& sql, qint64* recordsAffected)
{
    if (!m_Connection)
        return nullptr;
    return m_Connection->Execute(sql, recordsAffected);
}
