/*
 * Opens a target through a seam whose real effect hands it to the desktop.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool Shell::Open(const QString& target)
{
    return seam()(target);
}

Seam<bool(const QString&)>& Shell::seam()
{
    static Seam<bool(const QString&)> instance([](const QString& target) {
        // A path that exists becomes a file URL; anything else is read as a URL.
        const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
        return QDesktopServices::openUrl(url);
    });
    return instance;
}
