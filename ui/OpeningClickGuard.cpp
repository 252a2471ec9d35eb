#include "OpeningClickGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

// Menus and drop-down lists open under the pointer to be clicked at once.
bool IsPopup(const QWindow* window)
{
    return window && (window->type() == Qt::Popup || window->type() == Qt::ToolTip);
}

bool IsMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove
           || type == QEvent::MouseButtonRelease;
}

}

bool OpeningClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !IsPopup(widget->windowHandle()))
            m_shownSincePress = widget;
        return false;
    }
    // A mouse event reaches the window before its widgets, and reaches it once.
    if (!watched->isWindowType() || !IsMouseButtonEvent(event->type()))
        return false;
    auto* window = static_cast<QWindow*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_swallowing = EndsOpeningGesture(window, mouse->timestamp());
        const QPointer<QWidget> opened = m_shownSincePress;
        m_lastPressWindow = window;
        m_lastPressTime = mouse->timestamp();
        m_shownSincePress = nullptr;
        if (m_swallowing && opened && opened->isVisible() && opened->windowHandle() != window) {
            opened->raise();
            opened->activateWindow();
        }
        return m_swallowing;
    }
    if (!m_swallowing)
        return false;
    // A move with no button held comes after a release this guard never saw.
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        m_swallowing = false;
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
        m_swallowing = false;
    return true;
}

bool OpeningClickGuard::EndsOpeningGesture(const QWindow* window, quint64 time) const
{
    if (!m_lastPressWindow || IsPopup(window) || IsPopup(m_lastPressWindow))
        return false;
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (time < m_lastPressTime || time - m_lastPressTime >= interval)
        return false;
    // The window was put in front under the pointer by the first click, or opened behind the
    // window that took the second press.
    return window != m_lastPressWindow || (m_shownSincePress && m_shownSincePress->windowHandle() != window);
}
