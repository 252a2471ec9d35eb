#pragma once

#include "NamedAction.h"

#include <memory>

class Student;

// "Edit Student": edits the given student on a modal card of its own and, when the card was
// saved, updates the stored student through "Old Student DB".
class ActionEditStudent : public NamedAction {
public:
    // par holds the owner window (QWidget*), or nothing.
    void Execute(Variant par) override;
    // The student to edit, held as std::shared_ptr<Student>; empty until set.
    Variant Student() const;
    void setStudent(Variant student);

private:
    std::shared_ptr<::Student> m_student;
};
