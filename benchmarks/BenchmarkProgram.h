#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

// What every benchmark starts from: the application on the offscreen platform (unless another is
// asked for), a temporary folder standing for the program's folder, and the starting database in
// it, brought up by the schema upgrade and logged in.
class BenchmarkProgram {
public:
    BenchmarkProgram(int& argc, char** argv);

    // The folder that stands for the program's folder now.
    QString Folder() const { return m_current; }
    // The open database's file.
    QString DatabasePath() const;
    // Moves to a new folder of that name below the first, with a starting database of its own,
    // brought up and logged in: for a benchmark that measures schools of several sizes.
    void UseNewFolder(const QString& name);

private:
    static int& Offscreen(int& argc);

    QApplication m_application;
    QTemporaryDir m_folder;
    QString m_current;
};
