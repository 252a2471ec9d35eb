/*
 * Counts live objects in one atomic counter; a copy counts as a new object, and assignment changes
 * nothing.
 */
#include "LiveObject.h"

#include <atomic>

namespace {

std::atomic<int> alive{0};

}

LiveObject::LiveObject() noexcept
{
    ++alive;
}

LiveObject::LiveObject(const LiveObject&) noexcept
{
    ++alive;
}

LiveObject::~LiveObject()
{
    --alive;
}

int LiveObject::Count()
{
    return alive;
}
