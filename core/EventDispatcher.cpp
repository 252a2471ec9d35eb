/*
 * Holds the event hub as a singleton made on first use, and turns each Fire call into its matching
 * signal. Because Subscribe connects directly, every handler runs inside the emit, before the Fire
 * call returns.
 */
#include "EventDispatcher.h"

#include <memory>

namespace {

std::unique_ptr<EventDispatcher>& slot()
{
    static std::unique_ptr<EventDispatcher> instance;
    return instance;
}

}

EventDispatcher& EventDispatcher::instance()
{
    // Made again after Destroy; subscriptions made on the ended instance went with it.
    if (!slot())
        slot().reset(new EventDispatcher());
    return *slot();
}

void EventDispatcher::Destroy()
{
    slot().reset();
}

void EventDispatcher::FireOnStudentChanged(qint32 sid)
{
    emit OnStudentChanged(sid);
}

void EventDispatcher::FireOnTeacherChanged(qint32 tid)
{
    emit OnTeacherChanged(tid);
}

void EventDispatcher::FireOnWorkerChanged(qint32 wid)
{
    emit OnWorkerChanged(wid);
}

void EventDispatcher::FireOnCustomerChanged(qint32 cid)
{
    emit OnCustomerChanged(cid);
}

void EventDispatcher::FireOnMarksChanged(Student* student, Class* studentClass, bool result)
{
    // The pointers pass as given, so subscribers work on the raiser's own objects.
    emit OnMarksChanged(student, studentClass, result);
}

void EventDispatcher::FireOnJournalSaved(qint32 classId)
{
    emit OnJournalSaved(classId);
}

void EventDispatcher::FireOnClassDeleted(qint32 cid)
{
    emit OnClassDeleted(cid);
}

void EventDispatcher::FireOnStudentStored(qint32 sid, qint64 version)
{
    emit OnStudentStored(sid, version);
}

void EventDispatcher::FireOnClassStored(qint32 classId, qint64 version)
{
    emit OnClassStored(classId, version);
}
