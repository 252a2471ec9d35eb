#pragma once

#include "Connection.h"
#include "DayNumber.h"
#include "ModMain.h"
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
    std::vector<std::string> rows(const QString& sql)
    {
        std::vector<std::string> result;
        const auto rs = con.Execute(sql);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->FieldCount(); ++i)
                fields << (rs->Value(i).isNull() ? QStringLiteral("NULL") : rs->Value(i).toText());
            result.push_back(fields.join(QLatin1Char('|')).toStdString());
        }
        return result;
    }

    // Runs the statement on the database through a connection of its own, as another copy of the
    // program working on the same file would.
    void inAnotherCopy(const QString& statement) const
    {
        ado::Connection other;
        other.Open(path());
        other.Execute(statement);
    }

    ado::Connection con;

private:
    QTemporaryDir m_folder;
};

using Lines = std::vector<std::string>;

inline double day(int year, int month, int dayOfMonth)
{
    return DayNumber::FromDate(QDate(year, month, dayOfMonth));
}
