#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void Shell::Open(const QString& target)
{
    seam()(target);
}

Seam<void(const QString&)>& Shell::seam()
{
    static Seam<void(const QString&)> instance([](const QString& target) {
        const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
        QDesktopServices::openUrl(url);
    });
    return instance;
}
