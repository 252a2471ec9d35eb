#include "TempFolder.h"

#include <QDir>

QString TempFolder::Path()
{
    return seam()();
}

Seam<QString()>& TempFolder::seam()
{
    static Seam<QString()> instance([] { return QDir::tempPath(); });
    return instance;
}
