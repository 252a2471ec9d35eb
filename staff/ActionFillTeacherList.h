#pragma once

#include "NamedAction.h"

// "Fill Teacher List": appends every live person of one kind, ordered by first name and surname,
// to the caller's collection, after what it already holds. The argument is a map holding the
// collection under "collection" and the kind (0 teacher, 1 employee, 2 customer) under "tflag".
// The collection is either a shared TeacherList, which receives the records, or a shared vector of
// values (for callers that do not know the record), which receives each person as the array of
// id, first name and surname.
class ActionFillTeacherList : public NamedAction {
public:
    void Execute(Variant par) override;
};
