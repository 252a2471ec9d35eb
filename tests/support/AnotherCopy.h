#pragma once

#include "AppError.h"
#include "Connection.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Another copy of the program working on the same database file: a connection of its own, as a
// second process would have.
namespace AnotherCopy {

// The other copy saves: the statements run in one transaction of its own.
inline void Save(const QString& path, const QStringList& statements)
{
    ado::Connection other;
    other.Open(path);
    other.BeginTrans();
    for (const QString& statement : statements)
        other.Execute(statement);
    other.CommitTrans();
}

// A deletion by this copy after the other copy saved the record (the test has it save first):
// succeeds when the deletion raised the message that the record was changed in another copy, the
// `stored` rows are as they were, and no transaction is left open on `connection`.
inline ::testing::AssertionResult DeleteRefused(const std::function<void()>& remove,
                                                const std::function<std::vector<std::string>()>& stored,
                                                ado::Connection& connection)
{
    const std::vector<std::string> before = stored();
    try {
        remove();
        return ::testing::AssertionFailure() << "the deletion over the other copy's save went through";
    } catch (const AppError& error) {
        if (error.number() != AppError::UserMessage || !error.description().contains("changed in another copy"))
            return ::testing::AssertionFailure() << "raised " << error.number() << ": " << error.description().toStdString();
    }
    if (stored() != before)
        return ::testing::AssertionFailure() << "the refused deletion changed the stored rows";
    if (connection.TransactionLevel() != 0)
        return ::testing::AssertionFailure() << "a transaction was left open";
    return ::testing::AssertionSuccess();
}

// Runs the load on `loading`; just before its first statement that holds `between`, the other copy
// saves (Save) on a thread of its own, as a second process would, and is given a second to finish
// before the load goes on. A load that reads all its parts in one transaction holds the other
// copy's commit back until it ends; one that does not reads the parts on either side of the save.
// Returns once the other copy has finished; its failure is raised.
inline void SaveBetweenParts(ado::Connection& loading, const QString& path, const QString& between,
                             const QStringList& statements, const std::function<void()>& load)
{
    std::future<void> otherCopy;
    loading.setStatementHook([&](const QString& sql) {
        if (otherCopy.valid() || !sql.contains(between, Qt::CaseInsensitive))
            return;
        otherCopy = std::async(std::launch::async, [&] { Save(path, statements); });
        otherCopy.wait_for(std::chrono::seconds(1));
    });
    try {
        load();
    } catch (...) {
        loading.setStatementHook({});
        if (otherCopy.valid())
            otherCopy.wait();
        throw;
    }
    loading.setStatementHook({});
    ASSERT_TRUE(otherCopy.valid()) << "the load ran no statement holding " << between.toStdString();
    otherCopy.get();
}

}
