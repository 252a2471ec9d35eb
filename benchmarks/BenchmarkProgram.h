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

    QString Folder() const { return m_folder.path(); }
    // The open database's file.
    QString DatabasePath() const;

private:
    static int& Offscreen(int& argc);

    QApplication m_application;
    QTemporaryDir m_folder;
};
