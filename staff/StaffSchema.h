#pragma once

#include "SchemaStep.h"

// The schema steps of the staff tables: "staff columns", "staff details" and "teacher calendar".
namespace StaffSchema {

SchemaSteps Steps();

}
