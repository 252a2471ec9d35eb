#pragma once

#include "NamedAction.h"
#include "Student.h"

// "Get Student's classes": reads a student's live classes, in order of their dates.
class ActionGetStudentClassesDB : public NamedAction {
public:
    // par holds the student (std::shared_ptr<Student>); the classes it attends that are not
    // marked deleted go into Classes, ordered by first day, then last day.
    void Execute(Variant par) override;
    const Student::ClassCollection& Classes() const { return m_classes; }
    void setClasses(Student::ClassCollection classes) { m_classes = std::move(classes); }

private:
    Student::ClassCollection m_classes;
};
