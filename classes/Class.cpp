/*
 * Implements Class's date-dependent members. The running state compares the date-only first and
 * last days with a date-only today, and the date setters drop any time of day. Copy duplicates the
 * record except its row version and times of day, which keep their defaults.
 */
#include "Class.h"

#include "ModuleStart.h"

double Class::Today()
{
    return ModuleStart::DateOnly(ModuleStart::Now());
}

qint32 Class::Image() const
{
    return Image(Today());
}

qint32 Class::Image(double today) const
{
    // Both ends count as running: a class from day 100 to 110 is Running on days 100 and 110,
    // Finished on 111 and NotStarted on 99.
    if (DateStart() <= today && today <= DateEnd())
        return Running;
    if (DateEnd() < today)
        return Finished;
    return NotStarted;
}

void Class::setDateStart(double date)
{
    m_dateStart = ModuleStart::DateOnly(date);
}

void Class::setDateEnd(double date)
{
    m_dateEnd = ModuleStart::DateOnly(date);
}

std::shared_ptr<Class> Class::Copy() const
{
    auto copy = std::make_shared<Class>();
    copy->m_id = m_id;
    copy->m_level = m_level;
    copy->m_collegeCode = m_collegeCode;
    copy->m_schoolCode = m_schoolCode;
    copy->m_days = m_days;
    copy->m_teacherId = m_teacherId;
    copy->m_teacherName = m_teacherName;
    copy->m_dateStart = m_dateStart;
    copy->m_dateEnd = m_dateEnd;
    return copy;
}
