#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWindow;

// A key held down acts once. The X server repeats a held key as a release and a press stamped
// with the same time, and the toolkit marks them as repeats only when it finds both waiting
// together, which a busy machine often prevents; unmarked, each pair is a new press: Enter held on
// a question answers the next one too, Space clicks its button again. Installed on the application,
// this takes a press as a repeat when the toolkit marks it so, when the key's release came at the
// same moment, or when the key was not released since and its last event came within the key
// repeat's timing; it lets a repeat reach only the widget the key first reached, and only where
// repeating is typing or moving (a text box, a list's arrows): never a button, a question, a
// dialog's default or Escape, nor a window the first press opened. The key's release reaches only
// that widget too, so a window the first press opened gets no key of the hold. A later press is a
// new one even when its release went where this guard never saw it, as when the window that had
// the keyboard closed before the key went up.
class HeldKeyGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key event reaches the window's widgets.
    bool Passes(QWindow* window, const QKeyEvent& key);

    // Forgets which keys are down: their releases may go where this guard never sees them.
    void ForgetDownKeys();

    struct Held {
        // Pressed and not released since, as far as this guard saw.
        bool down = false;
        // Whether the key's last event was its release.
        bool released = false;
        // The window system's time of the key's last event; 0 when its sender gave none.
        quint64 lastTime = 0;
        // The widget the press that began the hold reached.
        bool began = false;
        QPointer<QObject> receiver;
    };
    // By the key's scan code, or by its code when the window system gave none.
    QHash<quint64, Held> m_keys;
};
