#pragma once

#include "NamedAction.h"

// "New Student DB": inserts a student with its enrolments, photo, enrolment form, family record,
// initial scores and extended data.
class ActionAddNewStudentDB : public NamedAction {
public:
    // par holds the student (std::shared_ptr<Student>), which receives the new id. All is written in
    // one transaction; on failure nothing is and the student keeps id 0.
    void Execute(Variant par) override;
};
