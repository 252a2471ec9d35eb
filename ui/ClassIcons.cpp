#include "ClassIcons.h"

#include <QStyle>

namespace {

// The values of a class's Image.
constexpr qint32 Running = 1;
constexpr qint32 NotStarted = 2;

}

namespace ClassIcons {

QIcon StateIcon(const QStyle* style, qint32 image)
{
    switch (image) {
    case Running:
        return style->standardIcon(QStyle::SP_MediaPlay);
    case NotStarted:
        return style->standardIcon(QStyle::SP_MediaPause);
    default:
        return style->standardIcon(QStyle::SP_MediaStop);
    }
}

}
