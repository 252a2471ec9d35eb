#pragma once

#include "ClassStudentData.h"

#include <memory>
#include <vector>

// The marks list of one student: one entry per class, shared by reference so that the marks
// dialog changes the held entry in place.
class ClassStudentDataCollection {
public:
    qint32 count() const { return static_cast<qint32>(m_entries.size()); }
    // The entry at the 1-based position; a position outside 1..count raises.
    std::shared_ptr<ClassStudentData> Item(qint32 index) const;
    // The held entry with both ids, or a new empty entry with them that is not added.
    std::shared_ptr<ClassStudentData> Find(qint32 sid, qint32 cid) const;
    bool Contain(qint32 sid, qint32 cid) const;
    void Add2(qint32 sid, qint32 cid, qint16 mark1, qint16 mark2, qint16 sertno);
    // Appends the entry unless one with the same ids is held already.
    void Add(std::shared_ptr<ClassStudentData> entry);
    // Drops the entry with both ids, when one is held.
    void Remove(qint32 sid, qint32 cid);
    void Clear() { m_entries.clear(); }
    qint16 GetMark1(qint32 sid, qint32 cid) const;
    qint16 GetMark2(qint32 sid, qint32 cid) const;
    qint16 GetCertNo(qint32 sid, qint32 cid) const;
    QString GetNotes(qint32 sid, qint32 cid) const;

private:
    // The first entry with both ids, or nullptr.
    std::shared_ptr<ClassStudentData> held(qint32 sid, qint32 cid) const;

    std::vector<std::shared_ptr<ClassStudentData>> m_entries;
};
