#pragma once

#include <QIcon>

class QStyle;

// The pictures that show a class's running state in every list of classes.
namespace ClassIcons {

// Running, not started yet, or finished (the class's Image).
QIcon StateIcon(const QStyle* style, qint32 image);

}
