/*
 * Writes a shell script named xdg-open into a temporary folder that lives as long as the object,
 * and puts that folder ahead of the saved search path. Each run of the script appends its first
 * argument to a targets file in the folder, then runs the given commands; targets() reads that
 * file back.
 */
#include "DesktopOpenerStandIn.h"

#include <QFile>
#include <gtest/gtest.h>

DesktopOpenerStandIn::DesktopOpenerStandIn(const QString& commands) : m_searchPath(qgetenv("PATH"))
{
    QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n%2\n")
                     .arg(m_folder.filePath(QStringLiteral("targets")), commands)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", m_folder.path().toUtf8() + ':' + m_searchPath);
}

DesktopOpenerStandIn::~DesktopOpenerStandIn()
{
    qputenv("PATH", m_searchPath);
}

QString DesktopOpenerStandIn::NoMethodAvailable()
{
    return QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3");
}

QStringList DesktopOpenerStandIn::targets() const
{
    QFile file(m_folder.filePath(QStringLiteral("targets")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
