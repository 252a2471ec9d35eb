#pragma once

#include "ErrorManager.h"

#include <QObject>

class Student;
class Class;
// The records travel as pointers the raiser keeps; the hub never needs their definitions.
Q_DECLARE_OPAQUE_POINTER(Student*)
Q_DECLARE_OPAQUE_POINTER(Class*)

// The one hub of change events: a window announces a change, and every subscribed window
// hears of it at once, on the calling thread.
class EventDispatcher : public QObject {
    Q_OBJECT

public:
    static EventDispatcher& instance();
    // Ends the instance; its subscriptions end with it.
    static void Destroy();

    void FireOnStudentChanged(qint32 sid);
    void FireOnTeacherChanged(qint32 tid);
    void FireOnWorkerChanged(qint32 wid);
    void FireOnCustomerChanged(qint32 cid);
    void FireOnMarksChanged(Student* student, Class* studentClass, bool result);
    // The class journal stored the end results of the class's students.
    void FireOnJournalSaved(qint32 classId);
    // A class was deleted with its enrolments: windows holding it drop it.
    void FireOnClassDeleted(qint32 cid);
    // A save of this copy stored the student's row at `version`, one above the version it claimed.
    // A window holding the student at the claimed version carries on from the stored one; any
    // other version it holds was overtaken by another copy, and its save stays refused.
    void FireOnStudentStored(qint32 sid, qint64 version);
    // The same for a class: a save of this copy stored the class's row at `version`.
    void FireOnClassStored(qint32 classId, qint64 version);

    // Subscribes the handler to the event for as long as the subscriber lives. The handler runs
    // inside its own error report, so a failing handler neither stops the others nor reaches the
    // raiser, and no exception ever passes into Qt.
    template <class... Args, class Handler>
    QMetaObject::Connection Subscribe(void (EventDispatcher::*event)(Args...), QObject* subscriber,
                                      Handler handler)
    {
        return connect(
            this, event, subscriber,
            [handler = std::move(handler)](Args... args) {
                ErrorManager::instance().HandleErrorsOf([&] { handler(args...); });
            },
            Qt::DirectConnection);
    }

signals:
    void OnStudentChanged(qint32 sid);
    void OnTeacherChanged(qint32 tid);
    void OnWorkerChanged(qint32 wid);
    void OnCustomerChanged(qint32 cid);
    void OnMarksChanged(Student* student, Class* studentClass, bool result);
    void OnJournalSaved(qint32 classId);
    void OnClassDeleted(qint32 cid);
    void OnStudentStored(qint32 sid, qint64 version);
    void OnClassStored(qint32 classId, qint64 version);

private:
    EventDispatcher() = default;
};
