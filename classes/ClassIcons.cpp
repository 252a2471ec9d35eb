/*
 * Maps a class's running state to a standard style icon: play while running, pause before it
 * starts, stop when finished and for any other value.
 */
#include "ClassIcons.h"

#include "Class.h"

#include <QStyle>

namespace ClassIcons {

QIcon StateIcon(const QStyle* style, qint32 image)
{
    switch (image) {
    case Class::Running:
        return style->standardIcon(QStyle::SP_MediaPlay);
    case Class::NotStarted:
        return style->standardIcon(QStyle::SP_MediaPause);
    default:
        return style->standardIcon(QStyle::SP_MediaStop);
    }
}

}
