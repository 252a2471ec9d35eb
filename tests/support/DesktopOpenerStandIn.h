#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Puts a stand-in for the desktop's opener ("xdg-open") first on the search path for the life of a
// test, so that the program's real opener runs it. The stand-in notes each target it is given, then
// runs the shell commands it was made with (by default it exits with 0, as after opening).
class DesktopOpenerStandIn {
public:
    explicit DesktopOpenerStandIn(const QString& commands = QStringLiteral("exit 0"));
    ~DesktopOpenerStandIn();
    DesktopOpenerStandIn(const DesktopOpenerStandIn&) = delete;
    DesktopOpenerStandIn& operator=(const DesktopOpenerStandIn&) = delete;

    // The commands of an opener that finds no application for the target, as the desktop's says.
    static QString NoMethodAvailable();
    // The targets given to the stand-in, in order.
    QStringList targets() const;
    // A file in the stand-in's own folder, for the commands to write to.
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_searchPath;
};
