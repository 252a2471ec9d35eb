/*
 * Keeps at most one birthdays window through a guarded pointer that empties when the window is
 * deleted on close, so Show creates a new window only after the old one has gone.
 */
#include "BirthdayWindows.h"

#include "FormAlarms.h"
#include "SecurityManager.h"

#include <QPointer>

namespace BirthdayWindows {

namespace {

// Cleared by itself when the window goes.
QPointer<FormAlarms>& open()
{
    static QPointer<FormAlarms> window;
    return window;
}

}

void Show(QWidget* owner)
{
    SecurityManager::instance().Demand(SecurityManager::Teachers);
    if (!open()) {
        open() = new FormAlarms(owner);
        open()->setAttribute(Qt::WA_DeleteOnClose);
    }
    open()->show();
    open()->raise();
    open()->activateWindow();
}

FormAlarms* OpenWindow()
{
    return open();
}

void Unload()
{
    if (open())
        open()->close();
}

}
