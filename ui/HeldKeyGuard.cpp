#include "HeldKeyGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {

// The X server repeats a held key first after its repeat delay, 660 ms unless the user set another,
// and then at a shorter interval. Qt does not tell the delay, so a press that comes later than a
// little over the usual delay after the key's last event is a new one.
constexpr quint32 RepeatTimingMilliseconds = 800;

bool IsModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr;
}

// The object a key event to the window goes to, chosen as the toolkit chooses it.
QObject* ReceiverIn(QWindow* window)
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return window->focusObject() ? window->focusObject() : window;
}

// Whether a held key may repeat there: typing or moving, never pressing or answering.
bool RepeatsAsTyping(const QObject* receiver, int key)
{
    if (qobject_cast<const QAbstractButton*>(receiver))
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter types a new line only in a box of several lines; elsewhere it confirms.
        const auto* plain = qobject_cast<const QPlainTextEdit*>(receiver);
        const auto* rich = qobject_cast<const QTextEdit*>(receiver);
        return (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly());
    }
    return key != Qt::Key_Escape;
}

}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A window blocked by a modal one, or another program in front, takes keys this guard never
    // sees; a key down before may be up by now.
    if (type == QEvent::WindowBlocked
        || (type == QEvent::ApplicationStateChange && QGuiApplication::applicationState() != Qt::ApplicationActive)) {
        ForgetDownKeys();
        return false;
    }
    // A key event reaches the window before its widgets, and reaches it once.
    if (!watched->isWindowType() || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return false;
    return !Passes(static_cast<QWindow*>(watched), *static_cast<QKeyEvent*>(event));
}

bool HeldKeyGuard::Passes(QWindow* window, const QKeyEvent& key)
{
    if (IsModifier(key.key()))
        return true;
    const quint64 id = key.nativeScanCode() != 0 ? key.nativeScanCode() : (quint64(1) << 32) | quint32(key.key());
    QObject* receiver = ReceiverIn(window);
    Held& held = m_keys[id];
    if (key.type() == QEvent::KeyRelease) {
        held.down = false;
        held.released = true;
        held.lastTime = key.timestamp();
        return !held.began || held.receiver == receiver;
    }
    // The times come from the window system's clock, which a busy program does not slow, and which
    // counts in 32 bits and may wrap. Without them only the toolkit's mark tells a repeat.
    const bool timed = key.timestamp() != 0 && held.lastTime != 0;
    const bool soon = timed && quint32(key.timestamp() - held.lastTime) <= RepeatTimingMilliseconds;
    // Only the window system pairs a repeat's release and press by their time; a key sent without
    // a scan code comes from elsewhere and may well go up and down within one millisecond.
    const bool paired = timed && key.nativeScanCode() != 0 && held.released && held.lastTime == key.timestamp();
    const bool repeat = key.isAutoRepeat() || paired || (held.down && soon);
    held.down = true;
    held.released = false;
    held.lastTime = key.timestamp();
    if (!repeat) {
        held.began = true;
        held.receiver = receiver;
        return true;
    }
    return held.receiver && held.receiver == receiver && RepeatsAsTyping(receiver, key.key());
}

void HeldKeyGuard::ForgetDownKeys()
{
    for (Held& held : m_keys)
        held.down = false;
}
