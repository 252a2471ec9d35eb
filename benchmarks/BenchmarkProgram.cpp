#include "BenchmarkProgram.h"

#include "BenchmarkDatabase.h"
#include "ProgramFolder.h"
#include "WidgetSeams.h"

BenchmarkProgram::BenchmarkProgram(int& argc, char** argv) : m_application(Offscreen(argc), argv)
{
    WidgetSeams::Install();
    ProgramFolder::seam().replace([this] { return m_folder.path(); });
    BenchmarkDatabase::Open(m_folder.path());
}

QString BenchmarkProgram::DatabasePath() const
{
    return BenchmarkDatabase::Path(m_folder.path());
}

int& BenchmarkProgram::Offscreen(int& argc)
{
    // Set before the application exists, which reads it once.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}
