#pragma once

#include "SchemaStep.h"

// The schema steps of the reports: "statistics views", the views the statistics count with.
namespace ReportSchema {

SchemaSteps Steps();

}
