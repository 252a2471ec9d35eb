#pragma once

#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "Variant.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The starting database brought up by the whole schema upgrade, a secretary ("office") logged in,
// a teacher ("teacher", "chalk") known, and the student storage commands registered.
class StudentDatabase : public ProgramFolderFixture, protected StoredRows {
protected:
    StudentDatabase();

    static void execute(const QString& sql);
    // Every row of the tables a student's save and deletion touch.
    static Lines snapshot();
    // A live class with its first and last day as day numbers; gives its id.
    static qint32 addClass(const QString& level, double start, double end, qint32 teacherId = 0);
};

// Watches every statement the shared connection runs for as long as it lives: counts them and
// makes those whose text contains the given piece fail as the database would.
class StatementWatch {
public:
    explicit StatementWatch(QString failing = QString());
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

    int count() const { return m_count; }

private:
    QString m_failing;
    int m_count = 0;
};
