#pragma once

#include "NamedAction.h"

// "Old Class DB": writes an edited class over its stored row and saves its times of day.
class ActionUpdateClassDB : public NamedAction {
public:
    // par holds the stored class (std::shared_ptr<Class>). Refuses what "New Class DB" refuses,
    // and a class that is no longer stored, leaving the database as it was.
    void Execute(Variant par) override;
};
