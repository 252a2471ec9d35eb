#pragma once

#include <QIcon>

class QStyle;

// The pictures that show a class's running state in every list of classes.
namespace ClassIcons {

// The class's Image: 1 running, 2 not started yet, anything else finished.
QIcon StateIcon(const QStyle* style, qint32 image);

}
