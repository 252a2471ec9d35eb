#pragma once

#include "NamedAction.h"

class Class;

// "Fill Classes DB": loads the classes of one filter with their teachers and times of day.
class ActionFillClassesDB : public NamedAction {
public:
    // par holds a std::shared_ptr<SelectClassesData>; its classes are appended to its col, sorted
    // by first day, then last day. A filter outside 1 to 4 raises and adds nothing.
    void Execute(Variant par) override;

private:
    static void LoadTimes(Class& record);
};
