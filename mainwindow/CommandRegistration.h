#pragma once

#include "CommandTable.h"

// The commands of every subsystem in the order the main window registers them.
namespace CommandRegistration {

// Every subsystem's commands in registration order; raises an internal error (51) when a
// subsystem offers a command the order leaves out, or the order names one that nobody offers.
CommandTable Ordered();
// Registers them all with the command manager, in that order.
void RegisterAll();

}
