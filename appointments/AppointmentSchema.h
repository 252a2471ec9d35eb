#pragma once

#include "SchemaStep.h"

// The schema steps of the appointment book: "appointments".
namespace AppointmentSchema {

SchemaSteps Steps();

}
