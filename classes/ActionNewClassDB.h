#pragma once

#include "NamedAction.h"

// "New Class DB": stores a new class with its times of day and gives it its id.
class ActionNewClassDB : public NamedAction {
public:
    // par holds the new class (std::shared_ptr<Class>) with id 0. A class refused by the checks
    // or whose insert failed keeps id 0 and leaves nothing stored.
    void Execute(Variant par) override;
};
