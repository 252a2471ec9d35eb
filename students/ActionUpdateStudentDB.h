#pragma once

#include "NamedAction.h"

#include <memory>

class Student;

// "Old Student DB": updates a stored student with its enrolments, photo, enrolment form, family
// record, initial scores, parents, emergency contacts and extended data.
class ActionUpdateStudentDB : public NamedAction {
public:
    // par holds the student (std::shared_ptr<Student>). The student's one save road writes it with
    // every part, in one transaction; a student changed or deleted in another copy since it was
    // loaded is reported and nothing is written.
    void Execute(Variant par) override;
    // Kept for the caller; the command reads neither.
    void setOldStudent(std::shared_ptr<Student> student) { m_oldStudent = std::move(student); }
    void setChangingDescription(const QString& text) { m_changingDescription = text; }

private:
    std::shared_ptr<Student> m_oldStudent;
    QString m_changingDescription;
};
