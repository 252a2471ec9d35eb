#include "AutoTran.h"

#include "Connection.h"
#include "Recordset.h"

AutoTran::~AutoTran()
{
    if (!m_Scope || !m_CommitFlag)
        return;
    // A destructor cannot raise: a commit that fails is rolled back by the connection itself.
    try {
        m_Scope->Commit();
    } catch (...) {
    }
}

void AutoTran::BeginTransaction(ado::Connection& con)
{
    m_CommitFlag = false;
    m_Scope.emplace(con);
}

std::shared_ptr<ado::Recordset> AutoTran::Execute(const QString& sql, qint64* recordsAffected)
{
    if (!m_Scope)
        return nullptr;
    return m_Scope->connection().Execute(sql, recordsAffected);
}
