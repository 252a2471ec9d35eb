#pragma once

#include "NamedAction.h"

#include <memory>

class Student;

// "Save Picture": stores a photo in the [picture] column of a student's row, from memory, through
// the student's own save road, so that a student another copy saved or deleted since it was
// loaded is refused instead of written over.
class ActionSavePictureDB : public NamedAction {
public:
    // par holds the caller's std::shared_ptr<PictureHolder>, left as it was; a holder without a
    // picture writes nothing. The student must be set before; it holds the photo and its row's new
    // version afterwards.
    void Execute(Variant par) override;
    // The id of the student set, 0 when none is.
    qint32 StudentID() const;
    void setStudent(std::shared_ptr<Student> student) { m_student = std::move(student); }

private:
    std::shared_ptr<Student> m_student;
};
