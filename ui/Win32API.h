#pragma once

#include <QString>

class QWidget;

// The window routines the program shares: the file-open dialog, centring a window on a point and
// the test whether a saved window rectangle can still be seen.
namespace Win32API {

// The filter is pairs of a description and a pattern, each ended by a NUL, the whole ended by
// one more NUL; the first pair is preselected. Gives the chosen file's full path, or "".
QString OpenFileDialog(const QString& initialFolder, QWidget* owner, const QString& filter, const QString& title);
// Shows the window and moves it, keeping its outer size, so that its centre lies on the point.
void CenterWindowAt(QWidget* window, qint32 x, qint32 y);
// True when the rectangle overlaps the primary screen by at least one pixel.
bool IsRectOnScreen(qint32 top, qint32 left, qint32 width, qint32 height);

}
