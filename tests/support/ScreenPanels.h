#pragma once

#include <QMargins>
#include <QRect>

class QScreen;

// Panels along the screen's edges, as the window system reports them: the screen keeps its
// rectangle, and its available area is what the panels leave. The screen gets its whole area back
// at the end of the scope.
class ScreenPanels {
public:
    // `taken` is the thickness of the panels along each edge.
    ScreenPanels(QScreen* screen, const QMargins& taken);
    ~ScreenPanels();
    ScreenPanels(const ScreenPanels&) = delete;
    ScreenPanels& operator=(const ScreenPanels&) = delete;

private:
    QScreen* m_screen;
    QRect m_available;
};
