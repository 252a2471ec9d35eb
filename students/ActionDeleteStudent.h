#pragma once

#include "NamedAction.h"

// "Delete Student": marks a student deleted with its attendance, class changes, enrolments,
// enrolment form, marks and family link.
class ActionDeleteStudent : public NamedAction {
public:
    // par holds the student (std::shared_ptr<Student>), left as it was. Every row is marked in one
    // transaction: on failure none is.
    void Execute(Variant par) override;
};
