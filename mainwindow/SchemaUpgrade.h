#pragma once

#include "SchemaStep.h"

// The schema check and upgrade at every start: every subsystem's steps in their fixed order.
namespace SchemaUpgrade {

// The steps in the order they run.
SchemaSteps Steps();
// Runs them. A step after which what it makes does not stand leaves a database whose lists would
// fail: raises an UnusableDatabase naming the first such step and why (the later steps still run,
// and a failed step is tried again at the next start). A database that cannot be opened at all
// raises nothing here.
void Run();

}
