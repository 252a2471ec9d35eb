#pragma once

#include "NamedAction.h"

// "New Teacher DB": stores a new person (a Teacher record) with its extras and salary data, all in
// one transaction; the record comes back with its new id.
class ActionNewTeacherDB : public NamedAction {
public:
    void Execute(Variant par) override;
};
