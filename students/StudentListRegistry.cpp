/*
 * A single process-wide count of open list windows, raised and lowered by the callers.
 */
#include "StudentListRegistry.h"

namespace {

qint32 openLists = 0;

}

namespace StudentListRegistry {

qint32 OpenLists()
{
    return openLists;
}

void Add()
{
    ++openLists;
}

void Remove()
{
    if (openLists > 0)
        --openLists;
}

}
