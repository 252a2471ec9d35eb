#pragma once

#include "NamedAction.h"

#include <memory>

class Student;

// "New Student": opens the student card on a new blank student.
class ActionNewStudent : public NamedAction {
public:
    // par holds the owner window (QWidget*), or nothing.
    void Execute(Variant par) override;
    // Never set: the card makes its own new student.
    const std::shared_ptr<::Student>& Student() const { return m_student; }

private:
    std::shared_ptr<::Student> m_student;
};
