#pragma once

#include <QIcon>

class QWidget;

// The pictures that show a class's running state in every list of classes.
namespace ClassIcons {

// The class's Image (1 running, 2 not started yet, anything else finished) in the list's style; the
// running picture points the way the list reads.
QIcon StateIcon(const QWidget* list, qint32 image);

}
