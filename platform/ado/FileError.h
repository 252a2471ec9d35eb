#pragma once

#include "AppError.h"

namespace ado {

class Connection;

// What keeps the database file itself from serving, as opposed to a statement the file refuses.
enum class FileProblem {
    Missing,
    NotADatabase,
    Damaged,
    ReadOnly,
    // Another copy of the program holds the file locked for longer than a connection waits.
    Busy,
    // Anything else that stops the file from being opened: no permission to read it, a folder.
    CannotOpen,
    // The file holds no table at all (SQLite takes a file of no bytes for such a database): it is
    // no database the program made.
    Empty,
};

// A failure of the database layer that lies in the file: the program can tell the user in plain
// words what is wrong with the file instead of passing on the database's own words.
class FileError : public AppError {
public:
    FileError(FileProblem problem, qint32 number, QString description);
    ~FileError() override;

    FileProblem problem() const { return m_problem; }

private:
    FileProblem m_problem;
};

// The words that tell the user that the database file at the path may only be read, for every
// message that says so.
QString ReadOnlyFileWords(const QString& path);

// True when the connection's file could be opened for reading only (it may not be written), so
// that every change is refused; raises when the connection is closed.
bool IsReadOnly(const Connection& connection);

}
