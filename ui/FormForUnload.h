#pragma once

#include <QPointer>
#include <QWidget>

// A window to be unloaded once it has been marked for it for more than 30 seconds.
class FormForUnload {
public:
    QPointer<QWidget> Form;
    // Kept with the window; nothing reads it.
    QPointer<QWidget> Owner;
    bool isUnload = false;
    // When the window was marked, as a day number.
    double Start = 0;

    // True when there is no window (any more); unloads the window and gives True once it has been
    // marked for more than 30 seconds; False otherwise.
    bool UnloadMe();
};
