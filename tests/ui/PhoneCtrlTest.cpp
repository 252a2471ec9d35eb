/*
 * Tests for the phone-number box PhoneCtrl, run in a window fixture with a length limit of 10.
 * SetUp connects each signal of the box so that it appends a short name to events, or, for
 * OnKeyDown, the decimal key code, so a test can compare the exact order in which signals were
 * raised. Tests put text in three ways: typing at the end of the inner line edit, pasting from the
 * clipboard, and calling setText. They then check the text of the box and of its inner edit, the
 * recorded events, the beeps counted by MessageBoxRecorder, and the AppError that setText throws.
 */
#include "AppError.h"
#include "KeyStrokes.h"
#include "MessageBoxRecorder.h"
#include "PhoneCtrl.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <functional>

namespace {

class PhoneCtrlTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Ten places: TypingStopsAtTheLimit fills them exactly with "0123456789", so that one more
        // digit is refused.
        phone->setMaxLength(10);
        // Each event of the box, in the order raised.
        connect(&PhoneCtrl::OnExceedMaxLength, "exceed");
        connect(&PhoneCtrl::OnLostFocus, "lost");
        connect(&PhoneCtrl::OnChange, "change");
        connect(&PhoneCtrl::OnUpBotton, "up");
        connect(&PhoneCtrl::OnDownBotton, "down");
        connect(&PhoneCtrl::OnEnter, "enter");
        connect(&PhoneCtrl::OnSpace, "space");
        // The key code is stored as the same decimal text that Key() builds, so expected lists can
        // mix signal names and keys.
        QObject::connect(phone, &PhoneCtrl::OnKeyDown, [this](int key) { events << QString::number(key); });
    }

    // The name is a string literal captured by pointer, so it outlives every lambda that uses it.
    void connect(void (PhoneCtrl::*signal)(), const char* name)
    {
        QObject::connect(phone, signal, [this, name] { events << QString::fromLatin1(name); });
    }

    // Tests check this inner edit as well as phone->text(), to prove that both hold the same value
    // after each edit.
    QLineEdit* inner() const { return phone->findChild<QLineEdit*>("txtValue"); }

    // Types at the end of the box, each character as a keyboard of its script sends it.
    void type(const QString& keys, PhoneCtrl* box = nullptr)
    {
        // A null box means the fixture's own phone box.
        box = box ? box : phone;
        enter(box);
        // Focusing the box selects its whole number, as FocusSelectsTheNumberAndLeavingIsReported
        // shows. Without moving the cursor to the end with no selection, the typed keys would
        // replace the number instead of adding to it.
        box->findChild<QLineEdit*>("txtValue")->end(false);
        KeyStrokes::Press({keys});
    }

    PhoneCtrl* phone = place(new PhoneCtrl(&window));
    QStringList events;
};

// Turns a Qt key code into the text that the OnKeyDown handler records, so expected event lists
// match.
const QString Key(int key)
{
    return QString::number(key);
}

}

// Each character that is not a digit is dropped. Digits from other scripts are expected to be
// stored as ASCII digits: six Arabic-Indic digits become "050123".
TEST_F(PhoneCtrlTest, OnlyDigitsCanBeTyped)
{
    const struct {
        QString typed;
        QString text;
    } cases[] = {
        {"0501234", "0501234"},
        {"05a1", "051"},
        {"12 34", "1234"},
        {"+44-20.7", "44207"},
        {"٠٥٠١٢٣", "050123"},
        {"2٣x۴", "234"},
    };
    for (const auto& c : cases) {
        // Cleared each round, so one case's digits do not count toward the next case or the limit.
        phone->setText("");
        type(c.typed);
        EXPECT_EQ(phone->text(), c.text) << c.typed.toStdString();
        EXPECT_EQ(inner()->text(), c.text) << c.typed.toStdString();
    }
}

TEST_F(PhoneCtrlTest, ARefusedCharacterIsNoChange)
{
    type("5");
    events.clear();
    type("x");
    // A refused letter raises only its key event, with no change event.
    EXPECT_EQ(events, QStringList{Key(Qt::Key_X)});
    type("6");
    // An accepted digit raises its key event first and then change.
    EXPECT_EQ(events, (QStringList{Key(Qt::Key_X), Key(Qt::Key_6), "change"}));
    EXPECT_EQ(phone->text(), "56");
}

TEST_F(PhoneCtrlTest, EveryEditTheBoxRefusesIsHeard)
{
    MessageBoxRecorder heard;
    // A box whose host does not finish an entry on Space, as the phone boxes of the cards.
    auto* bare = place(new PhoneCtrl(&window));
    // A limit of 3 makes "1234" overflow by exactly one digit, which gives exactly one beep.
    bare->setMaxLength(3);
    const struct {
        const char* name;
        PhoneCtrl* box;
        std::function<void()> edit;
        int beeps;
    } cases[] = {
        {"a digit", phone, [&] { type("5"); }, 0},
        {"an Arabic-Indic digit", phone, [&] { type("٥"); }, 0},
        {"a letter", phone, [&] { type("x"); }, 1},
        {"a sign", bare, [&] { type("+", bare); }, 1},
        {"a blank", bare, [&] { type(" ", bare); }, 1},
        {"the Space its host finishes an entry on", phone, [&] { type(" "); }, 0},
        {"a digit past the limit", bare, [&] { type("1234", bare); }, 1},
        {"a pasted letter", phone, [&] {
             // A paste holding a letter is expected to give one beep even though it also holds a
             // digit.
             QGuiApplication::clipboard()->setText("1a");
             inner()->paste();
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setText("");
        const int before = heard.beeps();
        c.edit();
        EXPECT_EQ(heard.beeps() - before, c.beeps);
    }
}

// The eleventh digit is refused: the text stays at ten digits and exceed is raised.
TEST_F(PhoneCtrlTest, TypingStopsAtTheLimit)
{
    type("0123456789");
    events.clear();
    type("1");
    EXPECT_EQ(phone->text(), "0123456789");
    EXPECT_EQ(inner()->text(), "0123456789");
    EXPECT_TRUE(events.contains("exceed"));

    // A limit of 0 refuses every digit; it does not mean "no limit".
    phone->setMaxLength(0);
    phone->setText("");
    events.clear();
    type("7");
    EXPECT_EQ(phone->text(), "");
    EXPECT_TRUE(events.contains("exceed"));
}

// A paste is taken whole or not at all. It is refused if any character is not a digit or if the
// result would pass 10 characters: "1234567" on "0501" would make 11, so the text stays "0501".
// "999" makes 7 characters, the two Arabic-Indic digits make 9, and the last paste is expected to
// add one digit and reach exactly 10.
TEST_F(PhoneCtrlTest, PastedTextMustBeDigitsWithinTheLimit)
{
    phone->setText("0501");
    const struct {
        QString pasted;
        QString text;
    } cases[] = {
        {"12a", "0501"},
        {"+971", "0501"},
        {"1234567", "0501"},
        {"999", "0501999"},
        {"٩٧", "050199997"},
        {"\U0001E951", "0501999971"},
    };
    for (const auto& c : cases) {
        // Paste inserts at the cursor, so the cursor is moved to the end before each paste for the
        // digits to be appended.
        inner()->end(false);
        QGuiApplication::clipboard()->setText(c.pasted);
        inner()->paste();
        EXPECT_EQ(phone->text(), c.text) << c.pasted.toStdString();
        EXPECT_EQ(inner()->text(), c.text) << c.pasted.toStdString();
    }
}

// setText does not cut to the limit. A 25-digit number is kept whole under a limit of 20, and
// exceed is raised before change.
TEST_F(PhoneCtrlTest, AStoredNumberLongerThanTheBoxIsKeptWhole)
{
    phone->setMaxLength(20);
    const QString stored = "1234567890123456789012345";
    phone->setText(stored);
    EXPECT_EQ(phone->text(), stored);
    EXPECT_EQ(inner()->text(), stored);
    EXPECT_EQ(events, (QStringList{"exceed", "change"}));
}

// A text that is not all digits throws AppError 666 with source PhoneCtrl and leaves the earlier
// number in place. "O501" starts with a letter O, not a zero. An empty text is accepted.
TEST_F(PhoneCtrlTest, SettingATextOtherThanDigitsRaises)
{
    phone->setText("0501");
    for (const QString text : {"050 1", "+9710501", "O501"}) {
        try {
            phone->setText(text);
            ADD_FAILURE() << text.toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_EQ(error.source(), "PhoneCtrl");
            EXPECT_EQ(error.description(), "Invalid phone number format");
        }
        EXPECT_EQ(phone->text(), "0501");
    }
    phone->setText("");
    EXPECT_EQ(phone->text(), "");
    EXPECT_EQ(inner()->text(), "");
}

// Up, Down, Return and Space each raise their own signal and then the key event. PageDown raises
// only the key event. None of these keys changes the text.
TEST_F(PhoneCtrlTest, KeysRaiseTheirOwnEventThenTheKeyEvent)
{
    phone->setText("12");
    const struct {
        Qt::Key key;
        QStringList events;
    } cases[] = {
        {Qt::Key_Up, {"up", Key(Qt::Key_Up)}},
        {Qt::Key_Down, {"down", Key(Qt::Key_Down)}},
        {Qt::Key_Return, {"enter", Key(Qt::Key_Return)}},
        {Qt::Key_Space, {"space", Key(Qt::Key_Space)}},
        {Qt::Key_PageDown, {Key(Qt::Key_PageDown)}},
    };
    // Focus is given once, so the focus change does not add events to any case.
    enter(phone);
    for (const auto& c : cases) {
        events.clear();
        QTest::keyClick(inner(), c.key);
        EXPECT_EQ(events, c.events) << c.key;
        EXPECT_EQ(phone->text(), "12") << c.key;
    }
}

// Getting the focus selects the whole number. Leaving raises only lost, with no change.
TEST_F(PhoneCtrlTest, FocusSelectsTheNumberAndLeavingIsReported)
{
    phone->setText("0501234");
    enter(phone);
    EXPECT_EQ(inner()->selectedText(), "0501234");
    events.clear();
    leave();
    EXPECT_EQ(events, QStringList{"lost"});
}
