#pragma once

#include <QStringList>

class QWidget;

// The texts a widget and its children paint, in the order they paint them: the words a window
// draws on its own artwork as well as its controls' texts. An underlined
// shortcut letter splits its text in two.
QStringList PaintedTexts(QWidget* widget);
