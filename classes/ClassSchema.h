#pragma once

#include "SchemaStep.h"

// The schema steps of the class tables: "class information".
namespace ClassSchema {

SchemaSteps Steps();

}
