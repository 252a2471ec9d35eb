#pragma once

#include "NamedAction.h"

// "New Teacher DB": stores a new person (a Teacher record) with its extras and salary data; the
// record comes back with its new id. Runs inside the caller's transaction.
class ActionNewTeacherDB : public NamedAction {
public:
    void Execute(Variant par) override;
};
