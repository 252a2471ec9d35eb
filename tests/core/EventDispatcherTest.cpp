/*
 * Checks the event hub: each event takes handlers tied to a subscriber QObject, and each Fire call
 * delivers its arguments to the live handlers. The Events table pairs, for every event, a
 * subscribe function that turns what a handler received into text with a fire call and the text
 * expected. One loop therefore covers every event signature. A handler's failure is caught inside
 * the fire call and shown as an error box with the same prompt as other reports, and a
 * subscription ends when its QObject is destroyed.
 */
#include "AppError.h"
#include "EventDispatcher.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Heard = std::function<void(const QString&)>;

// One table row: the label used in traces, how to subscribe, how to fire and what each handler
// should hear.
struct EventCase {
    const char* event;
    // Subscribes a handler that tells what it heard.
    std::function<void(QObject* subscriber, Heard heard)> subscribe;
    // Fires with fixed arguments, some at the edge of their types, such as the largest qint32 and
    // a qint64 beyond 32 bits.
    std::function<void()> fire;
    QString expected;
};

// The hub only passes the marks event's record addresses on and never looks inside, so the test
// hands it addresses of its own objects under the records' (here incomplete) types. Defining
// stand-in classes named Student or Class would clash with the real records in a shared binary.
struct Record {
    int unused = 0;
};
// Only the addresses of these two objects are used, and they last for the whole run, so the
// pointers below stay valid.
Record studentRecord;
Record classRecord;
Student* const student = reinterpret_cast<Student*>(&studentRecord);
Class* const studentClass = reinterpret_cast<Class*>(&classRecord);

// Builds the subscribe function for any event whose handler takes one qint32, turning the id into
// decimal text; for example, -5 becomes "-5".
std::function<void(QObject*, Heard)> idEvent(void (EventDispatcher::*event)(qint32))
{
    return [event](QObject* subscriber, Heard heard) {
        EventDispatcher::instance().Subscribe(event, subscriber,
                                              [heard](qint32 id) { heard(QString::number(id)); });
    };
}

const EventCase Events[] = {
    {"student", idEvent(&EventDispatcher::OnStudentChanged),
     [] { EventDispatcher::instance().FireOnStudentChanged(70000); }, "70000"},
    {"teacher", idEvent(&EventDispatcher::OnTeacherChanged),
     [] { EventDispatcher::instance().FireOnTeacherChanged(40000); }, "40000"},
    {"worker", idEvent(&EventDispatcher::OnWorkerChanged),
     [] { EventDispatcher::instance().FireOnWorkerChanged(-5); }, "-5"},
    {"customer", idEvent(&EventDispatcher::OnCustomerChanged),
     [] { EventDispatcher::instance().FireOnCustomerChanged(2147483647); }, "2147483647"},
    {"class deleted", idEvent(&EventDispatcher::OnClassDeleted),
     [] { EventDispatcher::instance().FireOnClassDeleted(12); }, "12"},
    {"marks",
     [](QObject* subscriber, Heard heard) {
         EventDispatcher::instance().Subscribe(
             &EventDispatcher::OnMarksChanged, subscriber, [heard](Student* s, Class* c, bool result) {
                 // Tells whether each pointer arrived unchanged by comparing it with the addresses
                 // fired, without reading the records.
                 heard(QStringLiteral("%1 %2 %3")
                           .arg(s == student ? "student" : "other", c == studentClass ? "class" : "other",
                                result ? "true" : "false"));
             });
     },
     [] { EventDispatcher::instance().FireOnMarksChanged(student, studentClass, true); }, "student class true"},
    {"student stored",
     [](QObject* subscriber, Heard heard) {
         EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentStored, subscriber,
                                               [heard](qint32 id, qint64 version) {
                                                   // The version is a qint64, so 5000000000 must arrive
                                                   // without being cut to 32 bits.
                                                   heard(QStringLiteral("%1 at %2").arg(id).arg(version));
                                               });
     },
     [] { EventDispatcher::instance().FireOnStudentStored(70000, 5000000000); }, "70000 at 5000000000"},
    {"class stored",
     [](QObject* subscriber, Heard heard) {
         EventDispatcher::instance().Subscribe(&EventDispatcher::OnClassStored, subscriber,
                                               [heard](qint32 id, qint64 version) {
                                                   heard(QStringLiteral("%1 at %2").arg(id).arg(version));
                                               });
     },
     [] { EventDispatcher::instance().FireOnClassStored(40000, 3000000000); }, "40000 at 3000000000"},
};

// Only a box recorder is added, because handler failures end as boxes rather than exceptions.
class EventDispatcherTest : public ProgramFolderFixture {
protected:
    MessageBoxRecorder boxes;
};

}

// For each event, three subscribers are added with the failing one in the middle. Firing must not
// throw, all three must hear the arguments, and exactly one box must show the failing handler's
// description. The heard list is sorted first, so the test does not fix the delivery order.
TEST_F(EventDispatcherTest, EveryEventReachesEverySubscriberThoughOneFails)
{
    for (const EventCase& c : Events) {
        SCOPED_TRACE(c.event);
        // Starts each row from a fresh dispatcher so that no earlier row's subscriptions remain.
        EventDispatcher::Destroy();
        QObject failing, first, second;
        QStringList heard;
        c.subscribe(&first, [&](const QString& what) { heard << "first " + what; });
        c.subscribe(&failing, [&](const QString& what) {
            heard << "failing " + what;
            throw AppError(666, "FormStudentList", "The list cannot refresh");
        });
        c.subscribe(&second, [&](const QString& what) { heard << "second " + what; });
        // Counted before firing so that only this row's box is checked, though the recorder keeps
        // boxes from earlier rows.
        const std::size_t boxesBefore = boxes.shown().size();

        EXPECT_NO_THROW(c.fire());

        heard.sort();
        EXPECT_EQ(heard, QStringList({"failing " + c.expected, "first " + c.expected, "second " + c.expected}));
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(boxes.shown().back().prompt, "Error: The list cannot refresh\nSend bug report now?");
    }
}

// A std::runtime_error in a handler is caught as well and shown with the internal-error lines and
// its own message.
TEST_F(EventDispatcherTest, AForeignFailureInAHandlerIsReportedAsAnInternalError)
{
    QObject subscriber;
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentChanged, &subscriber,
                                          [](qint32) { throw std::runtime_error("no memory"); });
    EXPECT_NO_THROW(EventDispatcher::instance().FireOnStudentChanged(1));
    EXPECT_EQ(boxes.prompts(), QStringList{"Error: Internal error.\nContact your system administrator.\nno memory\n"
                                           "Send bug report now?"});
}

// After the second subscriber is destroyed, the next fire reaches only the first, with no
// unsubscribe call made.
TEST_F(EventDispatcherTest, ASubscriptionEndsWithItsSubscriber)
{
    QStringList heard;
    QObject staying;
    auto leaving = std::make_unique<QObject>();
    EventDispatcher& events = EventDispatcher::instance();
    events.Subscribe(&EventDispatcher::OnStudentChanged, &staying,
                     [&](qint32 id) { heard << "staying " + QString::number(id); });
    events.Subscribe(&EventDispatcher::OnStudentChanged, leaving.get(),
                     [&](qint32 id) { heard << "leaving " + QString::number(id); });
    events.FireOnStudentChanged(1);
    leaving.reset();
    events.FireOnStudentChanged(2);
    heard.sort();
    EXPECT_EQ(heard, QStringList({"leaving 1", "staying 1", "staying 2"}));
}
