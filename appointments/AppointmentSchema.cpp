/*
 * Registers one step, "appointments", which creates or extends the Appointments table.
 */
#include "AppointmentSchema.h"

#include "Appointment.h"

namespace AppointmentSchema {

SchemaSteps Steps()
{
    return {{QStringLiteral("appointments"), [] { Appointment().UpdateDB(); }}};
}

}
