#include "ButtonEnterKey.h"
#include "HeldKeyGuard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

// A key held down, as the X server reports it: the first press, then after the repeat delay a
// release and a press stamped with the same time for each repeat, which the toolkit marks as
// repeats only now and then; or, where the server is asked to, presses with no release between.
// And a key pressed again after a release that went where the program never saw it.
namespace {

// How the key comes after its first press.
enum class Repeats {
    // Release and press pairs the toolkit did not mark.
    Unmarked,
    // Such pairs, one in four marked.
    SomeMarked,
    // Presses alone.
    PressesOnly,
    // Presses alone, each marked.
    PressesMarked,
    // Not held: released where the program never saw it, and pressed and released again two
    // seconds later.
    ReleaseLost,
    // The same, pressed again 300 ms later.
    ReleaseLostPressedSoon,
    // The same, the keys carrying no time, as keys made by a program may.
    ReleaseLostUntimed,
    // Not held: pressed, released and pressed again 30 ms later.
    TappedTwice,
    // The same within one millisecond, by keys without the window system's code, as the program
    // itself may send them.
    TappedTwiceWithoutCode,
};

// Counts the key events that reach the widgets.
class KeyCount : public QObject {
public:
    explicit KeyCount(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++keys;
        return false;
    }
};

// A dialog with a field, a box of several lines, a list and buttons, one of which opens a second
// window with a field and a button that closes it.
struct Scene {
    Scene()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{field, notes, list, ask, toggle, ok})
            layout->addWidget(w);
        field->setText(QStringLiteral("abcdefghijklmnop"));
        for (int row = 0; row < 20; ++row)
            list->addItem(QString::number(row));
        list->setCurrentRow(0);
        for (QPushButton* button : {ask, toggle})
            button->setAutoDefault(false);
        toggle->setCheckable(true);
        ok->setDefault(true);
        QObject::connect(ask, &QPushButton::clicked, [this] {
            ++asked;
            opened.show();
            opened.activateWindow();
        });
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(toggle, &QPushButton::clicked, [this] { ++toggled; });
        auto* openedLayout = new QVBoxLayout(&opened);
        openedLayout->addWidget(reply);
        openedLayout->addWidget(answer);
        answer->setAutoDefault(false);
        answer->setFocus();
        QObject::connect(answer, &QPushButton::clicked, [this] {
            ++answered;
            opened.hide();
            dialog.activateWindow();
        });
        dialog.setGeometry(100, 100, 300, 400);
        opened.setGeometry(150, 150, 200, 100);
    }

    QDialog dialog;
    QLineEdit* field = new QLineEdit(&dialog);
    QPlainTextEdit* notes = new QPlainTextEdit(&dialog);
    QListWidget* list = new QListWidget(&dialog);
    QPushButton* ask = new QPushButton(QStringLiteral("Ask"), &dialog);
    QPushButton* toggle = new QPushButton(QStringLiteral("Toggle"), &dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QWidget opened;
    QLineEdit* reply = new QLineEdit(&opened);
    QPushButton* answer = new QPushButton(QStringLiteral("Answer"), &opened);
    KeyCount openedKeys{reply, answer};
    int asked = 0;
    int oks = 0;
    int answered = 0;
    int toggled = 0;
};

struct Key {
    Qt::Key key;
    // The X server's code of the key.
    quint32 scanCode;
    const char* text;
};

const Key Return{Qt::Key_Return, 36, "\r"};
const Key Space{Qt::Key_Space, 65, " "};
const Key Backspace{Qt::Key_Backspace, 22, "\b"};
const Key Down{Qt::Key_Down, 116, ""};

struct HeldCase {
    const char* name;
    // Which widget has the focus as the key goes down.
    std::function<QWidget*(Scene&)> focus;
    Key key;
    Repeats repeats;
    std::function<void(Scene&)> check;
    // The window system's clock, a 32-bit count of milliseconds, wraps to 0 between the first
    // press at 0xFFFFFF00 and the key's next event, 512 ms later for a held key.
    bool overTheWrap = false;
};

constexpr int RepeatCount = 12;

class HeldKeyGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::instance()->installEventFilter(&buttonEnter);
        QCoreApplication::instance()->installEventFilter(&guard);
    }
    void TearDown() override
    {
        QCoreApplication::instance()->removeEventFilter(&guard);
        QCoreApplication::instance()->removeEventFilter(&buttonEnter);
    }

    // A new moment, far from every earlier one.
    static quint64 newMoment()
    {
        static quint64 moment = 1000000;
        moment += 100000;
        return moment;
    }

    // The key event as the X server sends it: to the window that has the keyboard, stamped with
    // the server's 32-bit time.
    static void send(QEvent::Type type, const Key& key, quint64 time, bool marked, quint32 scanCode)
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QWindowSystemInterface::handleExtendedKeyEvent(window, static_cast<ulong>(quint32(time)), type, key.key,
                                                       Qt::NoModifier, scanCode, 0, 0,
                                                       QString::fromLatin1(key.text), marked);
        QCoreApplication::processEvents();
    }

    // Holds the key down long enough for RepeatCount repeats, taps it twice, or presses it twice with
    // its first release lost.
    static void hold(const Key& key, Repeats repeats, bool overTheWrap)
    {
        quint64 time = overTheWrap ? 0xFFFFFF00 : newMoment();
        if (repeats == Repeats::ReleaseLost || repeats == Repeats::ReleaseLostPressedSoon
            || repeats == Repeats::ReleaseLostUntimed) {
            const bool timed = repeats != Repeats::ReleaseLostUntimed;
            send(QEvent::KeyPress, key, timed ? time : 0, false, key.scanCode);
            time += repeats == Repeats::ReleaseLostPressedSoon ? 300 : 2000;
            send(QEvent::KeyPress, key, timed ? time : 0, false, key.scanCode);
            send(QEvent::KeyRelease, key, timed ? time + 60 : 0, false, key.scanCode);
            return;
        }
        if (repeats == Repeats::TappedTwice || repeats == Repeats::TappedTwiceWithoutCode) {
            const bool coded = repeats == Repeats::TappedTwice;
            for (int tap = 0; tap < 2; ++tap, time += coded ? 90 : 60) {
                send(QEvent::KeyPress, key, time, false, coded ? key.scanCode : 0);
                send(QEvent::KeyRelease, key, time + 60, false, coded ? key.scanCode : 0);
            }
            return;
        }
        send(QEvent::KeyPress, key, time, false, key.scanCode);
        time += overTheWrap ? 512 : 660;
        for (int repeat = 0; repeat < RepeatCount; ++repeat, time += 40) {
            const bool marked =
                repeats == Repeats::PressesMarked || (repeats == Repeats::SomeMarked && repeat % 4 == 0);
            if (repeats != Repeats::PressesOnly && repeats != Repeats::PressesMarked)
                send(QEvent::KeyRelease, key, time, marked, key.scanCode);
            send(QEvent::KeyPress, key, time, marked, key.scanCode);
        }
        send(QEvent::KeyRelease, key, time + 25, false, key.scanCode);
    }

    // Each case on a scene of its own, the dialog having the keyboard.
    template <std::size_t Count>
    static void run(const HeldCase (&cases)[Count])
    {
        for (const HeldCase& c : cases) {
            SCOPED_TRACE(c.name);
            Scene scene;
            scene.dialog.show();
            scene.dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.dialog));
            QWidget* focus = c.focus(scene);
            focus->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            hold(c.key, c.repeats, c.overTheWrap);
            c.check(scene);
        }
    }

    ButtonEnterKey buttonEnter;
    HeldKeyGuard guard;
};

// A button's key acts once and nothing of the hold reaches the window it opened.
void opensOnce(Scene& scene)
{
    EXPECT_EQ(scene.asked, 1);
    EXPECT_EQ(scene.answered, 0) << "a repeat pressed the opened window's button";
    EXPECT_EQ(scene.openedKeys.keys, 0) << "the hold reached the opened window";
}

// A button's key acts once, and its next press, on the window the first opened, acts there.
void opensAndAnswers(Scene& scene)
{
    EXPECT_EQ(scene.asked, 1);
    EXPECT_EQ(scene.answered, 1) << "the next press was taken for a repeat";
}

QWidget* ask(Scene& scene)
{
    return scene.ask;
}

// The button that opens the second window as a question, which blocks the dialog.
QWidget* askAQuestion(Scene& scene)
{
    scene.opened.setWindowModality(Qt::ApplicationModal);
    return scene.ask;
}

}

TEST_F(HeldKeyGuardTest, AHeldKeyActsOnceOnButtonsAndRepeatsOnlyWhereItTypesOrMoves)
{
    const auto toggle = [](Scene& s) -> QWidget* { return s.toggle; };
    const HeldCase cases[] = {
        {"Enter on a button that opens a window", ask, Return, Repeats::Unmarked, opensOnce},
        {"Enter on a button, some repeats marked", ask, Return, Repeats::SomeMarked, opensOnce},
        {"Enter on a button, presses alone", ask, Return, Repeats::PressesOnly, opensOnce},
        {"Enter on a button that opens a question with the focus in its field, presses alone, marked",
         [](Scene& s) {
             s.reply->setFocus();
             return askAQuestion(s);
         },
         Return, Repeats::PressesMarked, opensOnce},
        {"Space on a button that opens a window", ask, Space, Repeats::Unmarked, opensOnce},
        {"Space on a button, presses alone", ask, Space, Repeats::PressesOnly, opensOnce},
        {"Space on a button that toggles", toggle, Space, Repeats::Unmarked,
         [](Scene& s) { EXPECT_EQ(s.toggled, 1); }},
        {"Enter tapped twice on a button", toggle, Return, Repeats::TappedTwice,
         [](Scene& s) { EXPECT_EQ(s.toggled, 2); }},
        {"Space tapped twice on a button", toggle, Space, Repeats::TappedTwice,
         [](Scene& s) { EXPECT_EQ(s.toggled, 2); }},
        {"Enter tapped twice within a millisecond, without codes", toggle, Return, Repeats::TappedTwiceWithoutCode,
         [](Scene& s) { EXPECT_EQ(s.toggled, 2); }},
        {"Enter on the opened window's button that closes it, over a button", [](Scene& s) -> QWidget* {
             s.ask->setFocus();
             s.opened.show();
             s.opened.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&s.opened));
             return s.answer;
         },
         Return, Repeats::Unmarked,
         [](Scene& s) {
             EXPECT_EQ(s.answered, 1);
             EXPECT_EQ(s.asked, 0) << "a repeat pressed the button beneath";
         }},
        {"Enter in a field presses the default button once", [](Scene& s) -> QWidget* { return s.field; }, Return,
         Repeats::Unmarked, [](Scene& s) { EXPECT_EQ(s.oks, 1); }},
        {"Backspace in a field erases a letter each repeat", [](Scene& s) -> QWidget* { return s.field; }, Backspace,
         Repeats::Unmarked,
         [](Scene& s) { EXPECT_EQ(s.field->text(), QStringLiteral("abc")); }},
        {"Space in a field types a space each repeat", [](Scene& s) -> QWidget* { return s.field; }, Space,
         Repeats::SomeMarked,
         [](Scene& s) { EXPECT_EQ(s.field->text().count(' '), RepeatCount + 1); }},
        {"Enter in a box of several lines types a line each repeat", [](Scene& s) -> QWidget* { return s.notes; },
         Return, Repeats::Unmarked,
         [](Scene& s) {
             EXPECT_EQ(s.notes->toPlainText().count('\n'), RepeatCount + 1);
             EXPECT_EQ(s.oks, 0);
         }},
        {"Down in a list moves a row each repeat", [](Scene& s) -> QWidget* { return s.list; }, Down,
         Repeats::PressesOnly, [](Scene& s) { EXPECT_EQ(s.list->currentRow(), RepeatCount + 1); }},
        {"Enter on a button, presses alone, the clock wrapping", ask, Return, Repeats::PressesOnly, opensOnce, true},
    };
    run(cases);
}

TEST_F(HeldKeyGuardTest, APressAfterAReleaseTheProgramNeverSawActs)
{
    const HeldCase cases[] = {
        {"Enter on a button that opens a window, pressed there again", ask, Return, Repeats::ReleaseLost,
         opensAndAnswers},
        {"Enter on a button that opens a question, pressed there again at once", askAQuestion, Return,
         Repeats::ReleaseLostPressedSoon, opensAndAnswers},
        {"Enter on a button that opens a window, pressed there again, the keys untimed", ask, Return,
         Repeats::ReleaseLostUntimed, opensAndAnswers},
        {"Enter on a button that opens a window, pressed there again, the clock wrapping", ask, Return,
         Repeats::ReleaseLost, opensAndAnswers, true},
    };
    run(cases);
}
