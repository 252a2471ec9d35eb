#pragma once

#include "SchemaStep.h"

// The schema steps of the student tables: "families", "enrolment columns", "student columns",
// "initial scores", "parents", "emergency", "exam columns" and "extended data".
namespace StudentSchema {

SchemaSteps Steps();

}
