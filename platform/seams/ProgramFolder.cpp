/*
 * Gives the executable's folder from QCoreApplication, unless a test has replaced the seam.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>

QString ProgramFolder::Path()
{
    return seam()();
}

Seam<QString()>& ProgramFolder::seam()
{
    static Seam<QString()> instance([] { return QCoreApplication::applicationDirPath(); });
    return instance;
}
