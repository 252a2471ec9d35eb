#pragma once

#include "TransactionScope.h"

#include <QString>
#include <memory>
#include <optional>

namespace ado {
class Connection;
class Recordset;
}

// A transaction that ends with its scope: committed when CommitFlag was set to true, otherwise
// rolled back. Without BeginTransaction it holds nothing and does nothing.
class AutoTran {
public:
    AutoTran() = default;
    ~AutoTran();
    AutoTran(const AutoTran&) = delete;
    AutoTran& operator=(const AutoTran&) = delete;

    void BeginTransaction(ado::Connection& con);
    void setCommitFlag(bool value) { m_CommitFlag = value; }
    // Runs the statement on the held connection; no result and nothing done without one.
    std::shared_ptr<ado::Recordset> Execute(const QString& sql, qint64* recordsAffected = nullptr);

private:
    std::optional<ado::TransactionScope> m_Scope;
    bool m_CommitFlag = false;
};
