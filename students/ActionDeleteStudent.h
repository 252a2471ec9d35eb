#pragma once

#include "NamedAction.h"

// "Delete Student": marks a student deleted with its attendance, class changes, enrolments,
// enrolment form, marks and family link.
class ActionDeleteStudent : public NamedAction {
public:
    // par holds the loaded student (std::shared_ptr<Student>), left as it was. Every row is marked
    // in one transaction: on failure none is. A student changed or deleted in another copy of the
    // program since it was loaded is refused with a message and nothing is marked.
    void Execute(Variant par) override;
};
