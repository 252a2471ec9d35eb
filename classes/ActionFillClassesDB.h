#pragma once

#include "NamedAction.h"

#include <memory>

class Class;
class RecordSetWrapper;

// "Fill Classes DB": loads the classes of one filter with their teachers and times of day.
class ActionFillClassesDB : public NamedAction {
public:
    // par holds a std::shared_ptr<SelectClassesData>; its classes are appended to its col, sorted
    // by first day, then last day. A filter outside 1 to 4 raises and adds nothing.
    void Execute(Variant par) override;
    // The live class with that id as stored, loaded as Execute loads it; nothing when it is deleted.
    static std::shared_ptr<Class> Reload(qint32 id);

private:
    // The class of the row the rows stand on.
    static std::shared_ptr<Class> ReadClass(RecordSetWrapper& rows);
    static void LoadTimes(Class& record);
};
