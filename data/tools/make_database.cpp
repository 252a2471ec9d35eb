// Makes the starting database: a new file holding the tables of a SQL script.
// Statements in the script end with a semicolon at the end of a line.

#include "AppError.h"
#include "Connection.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    // Exits with 2 for wrong usage and with 1 for any failure to read, create or fill.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SCRIPT DATABASE\n");
        return 2;
    }
    QFile script(QString::fromLocal8Bit(argv[1]));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString databasePath = QString::fromLocal8Bit(argv[2]);
    // Any old file is removed and an empty one is created, so the connection opens a new database.
    QFile::remove(databasePath);
    QFile database(databasePath);
    if (!database.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    database.close();

    try {
        ado::Connection connection;
        connection.Open(databasePath);
        connection.BeginTrans();
        QString statement;
        QTextStream lines(&script);
        while (!lines.atEnd()) {
            const QString line = lines.readLine();
            // Only whole comment lines are skipped. A statement runs once a line ends with a
            // semicolon, so one statement may span several lines. Text after the last semicolon is
            // never run.
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                connection.Execute(statement);
                statement.clear();
            }
        }
        // All statements are committed together. On an error, the file is removed so that no
        // half-made database is left.
        connection.CommitTrans();
        connection.Close();
    } catch (const AppError& error) {
        QFile::remove(databasePath);
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
