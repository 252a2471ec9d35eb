#include "DateTypingEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Watches for the click to swallow. It may be the press being delivered right now, so the watch
// ends with this turn of the event loop when no press comes.
class SwallowedClick : public QObject {
public:
    // From the press about to be delivered, or from the one being delivered now.
    static void Start(bool pressTaken) { qApp->installEventFilter(new SwallowedClick(pressTaken)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_pressed = true;
            return true;
        case QEvent::MouseMove:
            return m_pressed;
        case QEvent::MouseButtonRelease:
            if (m_pressed && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                deleteLater();
            return m_pressed;
        default:
            return false;
        }
    }

private:
    explicit SwallowedClick(bool pressTaken) : m_pressed(pressTaken)
    {
        QMetaObject::invokeMethod(
            this, [this] { if (!m_pressed) delete this; }, Qt::QueuedConnection);
    }

    bool m_pressed;
};

}

namespace DateTypingEvents {

bool IsSeparator(const QString& text)
{
    return text.size() == 1 && text.at(0).isPrint() && !text.at(0).isLetterOrNumber();
}

bool IsModifier(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
    case Qt::Key_Multi_key:
        return true;
    default:
        break;
    }
    // A dead key only changes the letter typed next.
    if (key.key() >= Qt::Key_Dead_Grave && key.key() <= Qt::Key_Dead_Longsolidusoverlay)
        return true;
    // The keyboard's layout or level switched (Alt+Shift, Ctrl+Shift, a group key): the window
    // system sends a key the toolkit has no name for, and no text.
    return (key.key() == 0 || key.key() == Qt::Key_unknown) && key.text().isEmpty();
}

bool IsCommand(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool IsUsersTurn(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void SwallowClick(bool pressTaken)
{
    SwallowedClick::Start(pressTaken);
}

}
