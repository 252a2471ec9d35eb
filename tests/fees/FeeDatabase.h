#pragma once

#include "AnotherCopy.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModMain.h"
#include "QueryRows.h"
#include "Recordset.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A fresh database file with the fee tables, opened on a connection that the tests lend to the
// library as the program does.
class FeeDatabase : public ::testing::Test {
protected:
    FeeDatabase()
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        con.Open(path());
        ModMain::EnsureFeesTable(con);
        ModMain::EnsureCashflowsTable(con);
    }

    QString path() const { return m_folder.filePath(QStringLiteral("tfdb.mdb")); }

    // Each row's fields joined by "|", NULL for a Null field.
    std::vector<std::string> rows(const QString& sql) { return RowsOf(con, sql); }

    // Runs the statement on the database through a connection of its own, as another copy of the
    // program working on the same file would.
    void inAnotherCopy(const QString& statement) const { AnotherCopy::Save(path(), {statement}); }

    ado::Connection con;

private:
    QTemporaryDir m_folder;
};

using Lines = std::vector<std::string>;

inline double day(int year, int month, int dayOfMonth)
{
    return DayNumber::FromDate(QDate(year, month, dayOfMonth));
}
