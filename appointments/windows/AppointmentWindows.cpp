/*
 * Opens a new appointment list for the main window and shows it once the teachers' group has been
 * demanded.
 */
#include "AppointmentWindows.h"

#include "FormAppointmentList.h"
#include "SecurityManager.h"

namespace AppointmentWindows {

FormAppointmentList* ShowAppointmentList(QWidget* owner)
{
    SecurityManager::instance().Demand(SecurityManager::Teachers);
    auto* list = new FormAppointmentList(owner);
    list->show();
    return list;
}

}
