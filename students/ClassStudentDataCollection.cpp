/*
 * Keeps the entries in a vector in order of adding, at most one per pair of student and class ids,
 * because Add skips a pair already held. Each lookup is a linear scan through held. The getters
 * give 0 or an empty note for a pair not held, so they cannot tell a missing entry from one with
 * zero marks.
 */
#include "ClassStudentDataCollection.h"

#include "AppError.h"

std::shared_ptr<ClassStudentData> ClassStudentDataCollection::Item(qint32 index) const
{
    // Positions are 1-based: with 3 entries, 1 gives m_entries[0] and 3 gives m_entries[2], while
    // 0 or 4 raises.
    if (index < 1 || index > count())
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("ClassStudentDataCollection"),
                       QStringLiteral("Subscript out of range"));
    return m_entries[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<ClassStudentData> ClassStudentDataCollection::Find(qint32 sid, qint32 cid) const
{
    if (auto entry = held(sid, cid))
        return entry;
    // Changing this entry leaves the collection as it was until the entry is passed to Add.
    auto entry = std::make_shared<ClassStudentData>();
    entry->sid = sid;
    entry->cid = cid;
    return entry;
}

bool ClassStudentDataCollection::Contain(qint32 sid, qint32 cid) const
{
    return held(sid, cid) != nullptr;
}

void ClassStudentDataCollection::Add2(qint32 sid, qint32 cid, qint16 mark1, qint16 mark2, qint16 sertno)
{
    auto entry = std::make_shared<ClassStudentData>();
    entry->sid = sid;
    entry->cid = cid;
    entry->CertNo = sertno;
    entry->Mark1 = mark1;
    entry->Mark2 = mark2;
    Add(std::move(entry));
}

void ClassStudentDataCollection::Add(std::shared_ptr<ClassStudentData> entry)
{
    // For a pair already held the new entry is dropped silently, so a call to Add2 for that pair
    // keeps the older marks and note.
    if (!Contain(entry->sid, entry->cid))
        m_entries.push_back(std::move(entry));
}

void ClassStudentDataCollection::Remove(qint32 sid, qint32 cid)
{
    // erase_if removes every match, and because Add keeps pairs unique that is at most one entry.
    std::erase_if(m_entries, [&](const auto& entry) { return entry->sid == sid && entry->cid == cid; });
}

qint16 ClassStudentDataCollection::GetMark1(qint32 sid, qint32 cid) const
{
    const auto entry = held(sid, cid);
    return entry ? entry->Mark1 : 0;
}

qint16 ClassStudentDataCollection::GetMark2(qint32 sid, qint32 cid) const
{
    const auto entry = held(sid, cid);
    return entry ? entry->Mark2 : 0;
}

qint16 ClassStudentDataCollection::GetCertNo(qint32 sid, qint32 cid) const
{
    const auto entry = held(sid, cid);
    return entry ? entry->CertNo : 0;
}

QString ClassStudentDataCollection::GetNotes(qint32 sid, qint32 cid) const
{
    const auto entry = held(sid, cid);
    return entry ? entry->Notes : QString();
}

std::shared_ptr<ClassStudentData> ClassStudentDataCollection::held(qint32 sid, qint32 cid) const
{
    for (const auto& entry : m_entries) {
        if (entry->sid == sid && entry->cid == cid)
            return entry;
    }
    return nullptr;
}
