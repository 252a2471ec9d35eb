#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// A click that opens a window is often the first half of a double-click: the window appears under
// the pointer, or is brought to the front there, before the second press. That second press, its
// moves and its release belong to the gesture that opened the window, not to the window: taken by
// a list they would select a row or scroll a half-shown column into view. Installed on the
// application, this keeps them from every window, so a window opened by a double-click opens as
// it does from the menu; and when the second press lands in the window that opened the new one,
// which the window manager then raises, the new window is put back in front.
class OpeningClickGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a press at `window` at `time` ends a gesture whose first click opened a window.
    bool EndsOpeningGesture(const QWindow* window, quint64 time) const;

    // The window and time of the last press.
    QPointer<QWindow> m_lastPressWindow;
    quint64 m_lastPressTime = 0;
    // The window last shown since that press.
    QPointer<QWidget> m_shownSincePress;
    // Set from a press that ends an opening gesture until its last button is released.
    bool m_swallowing = false;
};
