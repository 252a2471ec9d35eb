#include "ClassIcons.h"

#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace {

// The values of a class's Image.
constexpr qint32 Running = 1;
constexpr qint32 NotStarted = 2;

QIcon Mirrored(const QIcon& icon)
{
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes = {QSize(16, 16), QSize(32, 32)};
    QIcon mirrored;
    for (const QSize& size : sizes)
        mirrored.addPixmap(QPixmap::fromImage(icon.pixmap(size).toImage().mirrored(true, false)));
    return mirrored;
}

}

namespace ClassIcons {

QIcon StateIcon(const QWidget* list, qint32 image)
{
    const QStyle* style = list->style();
    switch (image) {
    case Running: {
        const QIcon running = style->standardIcon(QStyle::SP_MediaPlay);
        return list->isRightToLeft() ? Mirrored(running) : running;
    }
    case NotStarted:
        return style->standardIcon(QStyle::SP_MediaPause);
    default:
        return style->standardIcon(QStyle::SP_MediaStop);
    }
}

}
