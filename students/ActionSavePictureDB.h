#pragma once

#include "NamedAction.h"

// "Save Picture": stores a photo in the [picture] column of a student's row, from memory.
class ActionSavePictureDB : public NamedAction {
public:
    // par holds the caller's std::shared_ptr<PictureHolder>, left as it was; a holder without a
    // picture writes nothing. An id without a row changes nothing.
    void Execute(Variant par) override;
    qint32 StudentID() const { return m_studentId; }
    void setStudentID(qint32 id) { m_studentId = id; }

private:
    qint32 m_studentId = 0;
};
