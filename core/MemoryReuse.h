#pragma once

// How the program keeps memory it has freed. Loading a large school builds tens of megabytes of
// records, and a list reloads them after each save; memory handed back to the system after one
// load has to be supplied afresh, page by page, to the next, which costs more than the load's
// own work. Keeping freed memory for the next load makes a reload reuse it.
namespace MemoryReuse {

// Called once at the start, before anything is loaded.
void KeepFreedMemory();

}
