#include "OpeningClickGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

// Menus, drop-down lists and tooltips open under the pointer to be clicked at once.
bool IsPopup(Qt::WindowType type)
{
    return type == Qt::Popup || type == Qt::ToolTip;
}

bool IsMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove
           || type == QEvent::MouseButtonRelease;
}

}

bool OpeningClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Shown, brought forward by raising, or hidden.
    if (type == QEvent::Show || type == QEvent::ZOrderChange || type == QEvent::Hide) {
        if (m_handlingClick && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (type == QEvent::Hide)
                NoteClosed(widget);
            else
                NoteOpened(widget);
        }
        return false;
    }
    // A mouse event reaches the window before its widgets, and reaches it once.
    if (!watched->isWindowType() || !IsMouseButtonEvent(type))
        return false;
    return FilterMouse(static_cast<QWindow*>(watched), *static_cast<QMouseEvent*>(event));
}

bool OpeningClickGuard::FilterMouse(QWindow* window, const QMouseEvent& mouse)
{
    if (mouse.type() == QEvent::MouseButtonPress) {
        m_swallowing = EndsOpeningGesture(window, mouse);
        if (m_swallowing) {
            if (m_opened && m_opened->isVisible() && m_opened->windowHandle() != window) {
                m_opened->raise();
                m_opened->activateWindow();
            }
            // The gesture is over: a further press is a click of its own.
            m_pressed = false;
            m_opened = nullptr;
            m_closed = false;
            return true;
        }
        m_pressed = true;
        m_pressTime = mouse.timestamp();
        m_pressPoint = mouse.globalPosition();
        m_opened = nullptr;
        m_closed = false;
        BeginHandlingClick();
        return false;
    }
    if (!m_swallowing) {
        if (mouse.type() == QEvent::MouseButtonRelease)
            BeginHandlingClick();
        return false;
    }
    // A move with no button held comes after a release this guard never saw.
    if (mouse.type() == QEvent::MouseMove && mouse.buttons() == Qt::NoButton) {
        m_swallowing = false;
        return false;
    }
    if (mouse.type() == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton)
        m_swallowing = false;
    return true;
}

void OpeningClickGuard::BeginHandlingClick()
{
    // A click's handler may run a question's own loop and ask the next question once the answer
    // ends it: the click is handled until the loop that delivered it takes its next turn, which
    // first delivers what was posted meanwhile.
    m_handlingClick = true;
    const quint64 click = ++m_clicks;
    QMetaObject::invokeMethod(
        this,
        [this, click] {
            if (click == m_clicks)
                m_handlingClick = false;
        },
        Qt::QueuedConnection);
}

void OpeningClickGuard::NoteOpened(QWidget* widget)
{
    if (widget->isWindow() && widget->isVisible() && !IsPopup(widget->windowType()))
        m_opened = widget;
}

void OpeningClickGuard::NoteClosed(const QWidget* widget)
{
    if (widget->isWindow() && !IsPopup(widget->windowType()))
        m_closed = true;
}

bool OpeningClickGuard::EndsOpeningGesture(const QWindow* window, const QMouseEvent& press) const
{
    const bool opened = m_opened && m_opened->isVisible();
    if (!m_pressed || !(opened || m_closed) || IsPopup(window->type()))
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const auto interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
    if (press.timestamp() < m_pressTime || press.timestamp() - m_pressTime >= interval)
        return false;
    const QPointF moved = press.globalPosition() - m_pressPoint;
    const int distance = hints->mouseDoubleClickDistance();
    return qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}
