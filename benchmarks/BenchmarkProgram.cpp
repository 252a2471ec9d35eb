/*
 * Brings up the benchmark process: Offscreen sets the platform while m_application is constructed,
 * the program-folder seam returns m_current, and UseNewFolder closes the connection, moves
 * m_current and opens a database there.
 */
#include "BenchmarkProgram.h"

#include "BenchmarkDatabase.h"
#include "ModuleActionHelper.h"
#include "ProgramFolder.h"
#include "WidgetSeams.h"

#include <QDir>

BenchmarkProgram::BenchmarkProgram(int& argc, char** argv)
    : m_application(Offscreen(argc), argv), m_current(m_folder.path())
{
    WidgetSeams::Install();
    ProgramFolder::seam().replace([this] { return m_current; });
    BenchmarkDatabase::Open(m_current);
}

QString BenchmarkProgram::DatabasePath() const
{
    return BenchmarkDatabase::Path(m_current);
}

void BenchmarkProgram::UseNewFolder(const QString& name)
{
    ModuleActionHelper::CloseConnection();
    m_current = QDir(m_folder.path()).filePath(name);
    QDir().mkpath(m_current);
    BenchmarkDatabase::Open(m_current);
}

int& BenchmarkProgram::Offscreen(int& argc)
{
    // Set before the application exists, which reads it once; a process it starts inherits it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Hands argc back unchanged so the call can run inside the member initializer, before
    // QApplication is built.
    return argc;
}
