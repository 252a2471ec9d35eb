#include "GestureFixture.h"
#include "ModuleSql.h"
#include "MouseScript.h"
#include "RealKeys.h"
#include "ScopedSeam.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

// A key held down on a question, with the X server repeating it as it repeats a real keyboard's
// keys, on a machine with every core busy: the key answers the question it went down on and
// nothing after it.
namespace {

using namespace Gestures;

// Every core kept busy, four times over, as beside builds, until destroyed.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned int threads = 4 * std::max(2U, std::thread::hardware_concurrency());
        for (unsigned int n = 0; n < threads; ++n) {
            m_threads.emplace_back([this] {
                volatile unsigned long spun = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spun = spun + 1;
            });
        }
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// Notes when a key last reached the program, before any filter of the program decides what
// becomes of it.
class KeysSeen : public QObject {
public:
    KeysSeen() { QCoreApplication::instance()->installEventFilter(this); }
    ~KeysSeen() override { QCoreApplication::instance()->removeEventFilter(this); }
    void restart() { m_since.start(); }
    // Whether no key came for the time since the last one, or since restart().
    bool quietFor(int milliseconds) const { return m_since.isValid() && m_since.elapsed() >= milliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            m_since.start();
        return false;
    }

private:
    QElapsedTimer m_since;
};

// The shown message boxes.
QList<QMessageBox*> shownBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

int liveStudents()
{
    return ModuleSql::ExecuteScalar(QStringLiteral("select count(*) from Students where deleted=0")).toInt();
}

class HeldKeyTest : public GestureFixture {
protected:
    // Holds Enter down on "Do you want to delete ...?" for the student list's third row, with every
    // core busy, then lets it up: the first question is answered, "Are you sure?" waits for its own
    // answer, the student is still stored and no other window opened.
    void holdEnterOnTheDeleteQuestion(const QString& language)
    {
        ASSERT_TRUE(RealKeys::RepeatHeldKeys(400, 15)) << "the display's key repeat could not be set";
        QWidget* form = start(language);
        ASSERT_NE(form, nullptr);
        QWidget* list = openStudentList(form);
        ASSERT_NE(list, nullptr);
        QAbstractItemView* view = listOf(list);
        view->setCurrentIndex(view->model()->index(2, 1));
        const int before = liveStudents();
        // The questions are the real boxes, answered from the keyboard.
        const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBoxes(MessageBox::seam(), nullptr);
        std::optional<BusyCores> busy;
        KeysSeen keys;
        QElapsedTimer secondActive;
        QMessageBox* first = nullptr;
        QString firstText;
        QStringList asked;
        int liveAfterwards = -1;
        bool cardShown = true;
        MouseScript script(WaitSeconds);
        script
            .waitUntil("the first question to have the keyboard",
                       [&] {
                           const QList<QMessageBox*> boxes = shownBoxes();
                           first = boxes.size() == 1 ? boxes.front() : nullptr;
                           return first && QApplication::activeWindow() == first && first->focusWidget();
                       })
            .then([&] { firstText = first->text(); })
            .then([&] {
                busy.emplace();
                RealKeys::Press("Return");
            })
            .pause(1200)
            // Held on, if need be, until the second question has had the keyboard for a moment: a busy
            // machine may take that long to give it the keyboard.
            .waitUntil("the second question to have the keyboard",
                       [&] {
                           QWidget* active = QApplication::activeWindow();
                           auto* box = qobject_cast<QMessageBox*>(active);
                           if (!box || box->text() == firstText) {
                               secondActive.invalidate();
                               return false;
                           }
                           if (!secondActive.isValid())
                               secondActive.start();
                           return secondActive.elapsed() >= 300;
                       })
            .then([&] {
                RealKeys::Release("Return");
                keys.restart();
            })
            // The keys the server sent, handled on the busy machine.
            .waitUntil("the keys to be handled", [&] { return keys.quietFor(1000); })
            .then([&] {
                busy.reset();
                for (QMessageBox* box : shownBoxes())
                    asked << box->text();
                liveAfterwards = liveStudents();
                cardShown = shownWindow("FormStudent") != nullptr;
                for (QMessageBox* box : shownBoxes())
                    box->done(QMessageBox::No);
            })
            .onFailure([&] {
                busy.reset();
                for (QMessageBox* box : shownBoxes())
                    box->done(QMessageBox::No);
            });
        script.start();
        list->findChild<QAction*>("delete")->trigger();
        // Let up in any case: the questions may all have been answered while it was down.
        RealKeys::Release("Return");
        EXPECT_EQ(liveStudents(), before) << "the held key deleted the student";
        ASSERT_TRUE(script.finished()) << "the held key answered every question before it was let up; "
                                       << script.failure().toStdString();
        EXPECT_EQ(liveAfterwards, before) << "the held key deleted the student";
        EXPECT_FALSE(cardShown) << "the held key opened a card";
        ASSERT_EQ(asked.size(), 1) << "the held key answered the second question";
        EXPECT_NE(asked.front(), firstText) << "the first question was not answered";
    }
};

}

TEST_F(HeldKeyTest, EnterHeldOnTheDeleteQuestionOfABusyMachineAnswersItAlone)
{
    holdEnterOnTheDeleteQuestion(QString());
}

TEST_F(HeldKeyTest, InArabicEnterHeldOnTheDeleteQuestionOfABusyMachineAnswersItAlone)
{
    holdEnterOnTheDeleteQuestion(QStringLiteral("Arabic"));
}
