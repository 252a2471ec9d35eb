/*
 * Tells real focus moves from popups and window switches.
 */
#include "FocusChange.h"

#include <QFocusEvent>

namespace FocusChange {

bool IsBetweenControls(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

}
