#pragma once

#include "NamedAction.h"

// "Load Picture": reads the photo of a student's row into memory.
class ActionLoadPictureDB : public NamedAction {
public:
    // par holds the caller's std::shared_ptr<PictureHolder>, which receives the stored bytes
    // (empty bytes stay an empty picture), or nothing when the column is Null; with no row of
    // that id it keeps what it held.
    void Execute(Variant par) override;
    Variant StudentID() const { return Variant(static_cast<qint64>(m_studentId)); }
    // Takes any value that converts to a 32-bit id; another raises the conversion's error.
    void setStudentID(const Variant& id) { m_studentId = id.toInt(); }

private:
    qint32 m_studentId = 0;
};
