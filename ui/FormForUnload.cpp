/*
 * Unloads a marked window once more than 30 seconds have passed since it was marked.
 */
#include "FormForUnload.h"

#include "ModuleStart.h"

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double SecondsToWait = 30;

}

bool FormForUnload::UnloadMe()
{
    if (!Form)
        return true;
    if (!isUnload)
        return false;
    // Day numbers times 86400 give the seconds elapsed.
    if ((ModuleStart::Now() - Start) * SecondsPerDay <= SecondsToWait)
        return false;
    Form->close();
    delete Form.data();
    return true;
}
