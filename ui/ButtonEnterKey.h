#pragma once

#include <QObject>

// Enter on a focused push button presses it, in every window, as Space does. Qt leaves Enter to
// the buttons that may become a dialog's default, so on a button made not to (to keep Enter in a
// field from pressing it) Enter did nothing, or pressed the dialog's default button instead.
// Held down, Enter presses a button once. Installed on the application; Enter anywhere else keeps
// its own meaning.
class ButtonEnterKey : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
