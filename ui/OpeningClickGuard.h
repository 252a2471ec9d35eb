#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWidget;
class QWindow;

// A click that opens a window is often the first half of a double-click: the window appears under
// the pointer, or is brought to the front there, before the second press. That second press, its
// moves and its release belong to the gesture that opened the window, not to the window: taken by
// a list they would select a row, taken by a question they would answer it unread. Installed on the
// application, this keeps them from every window, so a window opened by a double-click opens as it
// does from the menu; and when the second press lands in another window, which the window manager
// then raises, the opened window is put back in front.
//
// The same holds when the first click closed or hid a window: the toolkit hands the second press to
// the window beneath as a double-click, where it would select a row or run a command the user never
// aimed at.
//
// A press ends such a gesture only as the toolkit's own double-click does: within the desktop's
// double-click time and distance of the previous press. And only when that previous click itself
// opened, brought forward, closed or hid a window, while its press or release was handled: a window
// shown later (by a key, a timer) leaves the next click alone. Menus, drop-down lists and tooltips
// open under the pointer to be clicked at once, close as they are clicked, and are never guarded.
class OpeningClickGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterMouse(QWindow* window, const QMouseEvent& mouse);
    void BeginHandlingClick();
    // Notes a window shown, raised or hidden while a click is handled.
    void NoteOpened(QWidget* widget);
    void NoteClosed(const QWidget* widget);
    // Whether the press ends a gesture whose first click opened or closed a window.
    bool EndsOpeningGesture(const QWindow* window, const QMouseEvent& press) const;

    // The press of the last click: whether there is one, when and where on the screen.
    bool m_pressed = false;
    quint64 m_pressTime = 0;
    QPointF m_pressPoint;
    // From the delivery of that click's press or release until the event loop's next turn.
    bool m_handlingClick = false;
    // Counts the presses and releases handled, so that only the last one's turn ends the handling.
    quint64 m_clicks = 0;
    // The window that click opened or brought forward.
    QPointer<QWidget> m_opened;
    // Whether that click closed or hid a window.
    bool m_closed = false;
    // Set from a press that ends an opening gesture until its last button is released.
    bool m_swallowing = false;
};
