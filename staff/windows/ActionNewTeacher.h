#pragma once

#include "NamedAction.h"

// "New Teacher": the person editor on a new teacher, owned by the window given as the argument.
class ActionNewTeacher : public NamedAction {
public:
    void Execute(Variant par) override;
};
