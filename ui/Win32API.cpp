#include "Win32API.h"

#include "FileDialog.h"
#include "ModuleStart.h"

#include <QStringList>
#include <QWidget>
#include <cmath>

namespace {

// The dialog's own filter form: "description (pattern)" entries joined by ";;". A description
// that does not already end with its pattern gets it appended, since Qt filters by that part.
QString DialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QChar(0));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString pattern = QStringLiteral("(%1)").arg(parts[i + 1]);
        entries << (parts[i].endsWith(pattern) ? parts[i] : parts[i] + QLatin1Char(' ') + pattern);
    }
    return entries.join(QStringLiteral(";;"));
}

}

namespace Win32API {

QString OpenFileDialog(const QString& initialFolder, QWidget* owner, const QString& filter, const QString& title)
{
    return FileDialog::GetOpenFileName(owner, title, DialogFilter(filter), initialFolder);
}

void CenterWindowAt(QWidget* window, qint32 x, qint32 y)
{
    // Shown first, so that the outer size includes the frame the window system gives it.
    window->show();
    const QRect outer = window->frameGeometry();
    window->move(static_cast<int>(std::nearbyint(x - outer.width() / 2.0)),
                 static_cast<int>(std::nearbyint(y - outer.height() / 2.0)));
}

bool IsRectOnScreen(qint32 top, qint32 left, qint32 width, qint32 height)
{
    // Summed in 64 bits, so that an absurd saved placement cannot wrap round onto the screen.
    return qint64(top) + height > 0 && top < ModuleStart::ScreenHeight && left < ModuleStart::ScreenWidth
           && qint64(left) + width > 0;
}

}
