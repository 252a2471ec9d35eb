#pragma once

#include "StaffAction.h"

// "New Teacher": the person editor on a new teacher, owned by the window given as the argument.
class ActionNewTeacher : public StaffAction {
public:
    void Execute(Variant par) override;
};
