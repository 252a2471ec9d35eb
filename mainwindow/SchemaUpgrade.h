#pragma once

#include "SchemaStep.h"

// The schema check and upgrade at every start: every subsystem's steps in their fixed order.
namespace SchemaUpgrade {

// The steps in the order they run.
SchemaSteps Steps();
// Runs them; nothing is reported, and a step that fails is tried again at the next start.
void Run();

}
