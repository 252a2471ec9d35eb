#pragma once

#include "SchemaStep.h"

// The schema steps of the core's own tables.
namespace CoreSchema {

// "school information": the table of the school's name and address.
SchemaSteps Steps();

}
