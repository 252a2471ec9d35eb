#pragma once

#include "NamedAction.h"

// "Old Teacher DB": stores a stored person (a Teacher record) with its extras and salary data, all
// in one transaction; raises 666 and writes nothing when the person's row was changed in another
// copy of the program or deleted since the record was loaded.
class ActionUpdateTeacherDB : public NamedAction {
public:
    void Execute(Variant par) override;
};
