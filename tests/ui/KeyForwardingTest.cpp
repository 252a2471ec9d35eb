/*
 * Checks that WndMessagePublisher hands each key pressed in a registered input to every registered
 * reader, in the order the readers were added. Each test places widgets in the fixture window and
 * registers them and RecordingReader objects with the publisher. It then presses keys through the
 * focused widget and compares the shared log of "name:code" entries with the expected list. Both
 * readers write to the same log, so the order of its entries shows the order of the calls.
 */
#include "PhoneCtrl.h"
#include "WindowFixture.h"
#include "WndMessagePublisher.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

// Writes each key it hears, under its own name, to a log it shares with other readers.
class RecordingReader : public IWndMessageReader {
public:
    // m_log is a reference, so the list must outlive the reader; the fixture declares log before
    // both readers, so log is built first and destroyed last.
    RecordingReader(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}

    // For example, reader "A" hearing Qt::Key_PageDown (0x01000017) appends "A:16777239".
    void OnKeyDown(int KeyCode) override { m_log << m_name + QLatin1Char(':') + QString::number(KeyCode); }

private:
    QString m_name;
    QStringList& m_log;
};

class KeyForwardingTest : public WindowFixture {
protected:
    // Presses a key in an input the way the user does: in the widget that has the focus.
    void press(QWidget* input, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        enter(input);
        // The key goes to whichever widget holds the focus after enter, not to input itself, so it
        // takes the route a real key would take even when the focus sits in a child of input.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Builds an entry in the same form as RecordingReader::OnKeyDown, so Heard("B", Qt::Key_1)
    // gives "B:49".
    static QString Heard(const char* reader, int key) { return QString::fromLatin1(reader) + ':' + QString::number(key); }

    QStringList log;
    RecordingReader first{"A", log};
    RecordingReader second{"B", log};
    // Declared last, so the publisher is destroyed before the readers and the log it leads to.
    WndMessagePublisher publisher;
};

}

TEST_F(KeyForwardingTest, EveryKindOfInputPassesItsKeysToEveryReaderInOrder)
{
    auto* text = place(new QLineEdit(&window));
    auto* notes = place(new QPlainTextEdit(&window));
    auto* button = place(new QPushButton("Picture", &window));
    auto* list = place(new QTreeWidget(&window));
    auto* picker = place(new QDateEdit(&window));
    auto* combo = place(new QComboBox(&window));
    auto* phone = place(new PhoneCtrl(&window));
    publisher.AddTextBox(text);
    publisher.AddTextBox(notes);
    publisher.AddButton(button);
    publisher.AddListView(list);
    publisher.AddDTPicker(picker);
    publisher.AddComboBox(combo);
    publisher.AddPhoneCtrl(phone);
    publisher.AddReader(&first);
    // The null reader sits between the two real ones, yet each expected log holds only A then B,
    // so the publisher has to pass over it.
    publisher.AddReader(nullptr);
    publisher.AddReader(&second);

    // Seven inputs times three keys gives 21 presses, and the log is cleared before each one, so
    // every check sees the entries of one press only.
    for (QWidget* input : std::initializer_list<QWidget*>{text, notes, button, list, picker, combo, phone}) {
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_1}) {
            log.clear();
            press(input, key);
            EXPECT_EQ(log, (QStringList{Heard("A", key), Heard("B", key)})) << input->metaObject()->className();
        }
    }
}

TEST_F(KeyForwardingTest, TheInputStillHandlesTheKey)
{
    auto* text = place(new QLineEdit(&window));
    publisher.AddTextBox(text);
    enter(text);
    // No reader is registered yet, so the typing has to reach the line edit while the log stays
    // empty.
    QTest::keyClicks(text, "ab");
    EXPECT_EQ(text->text(), "ab");
    EXPECT_TRUE(log.isEmpty());

    publisher.AddReader(&first);
    QTest::keyClick(text, Qt::Key_C);
    press(text, Qt::Key_PageDown, Qt::ShiftModifier);
    press(text, Qt::Key_PageUp, Qt::ControlModifier);
    // The page keys with modifiers change no text, so only the "c" is added to "ab".
    EXPECT_EQ(text->text(), "abc");
    // The modifier keys go down first, as keys of their own; the page keys arrive as plain ones.
    EXPECT_EQ(log, (QStringList{Heard("A", Qt::Key_C), Heard("A", Qt::Key_Shift), Heard("A", Qt::Key_PageDown),
                                Heard("A", Qt::Key_Control), Heard("A", Qt::Key_PageUp)}));
}

TEST_F(KeyForwardingTest, AnInputRegisteredTwicePassesEachKeyTwice)
{
    auto* text = place(new QLineEdit(&window));
    publisher.AddTextBox(text);
    // The same line edit is registered twice, so each key makes two full passes over the readers:
    // A, B, A, B.
    publisher.AddTextBox(text);
    publisher.AddReader(&first);
    publisher.AddReader(&second);
    press(text, Qt::Key_PageDown);
    EXPECT_EQ(log, (QStringList{Heard("A", Qt::Key_PageDown), Heard("B", Qt::Key_PageDown),
                                Heard("A", Qt::Key_PageDown), Heard("B", Qt::Key_PageDown)}));
}

TEST_F(KeyForwardingTest, ADigitsBoxPassesTheCodeOfItsOwnKeyEvent)
{
    auto* phone = place(new PhoneCtrl(&window));
    publisher.AddPhoneCtrl(phone);
    publisher.AddReader(&first);
    // The spy records the codes PhoneCtrl emits itself, and the log must hold exactly those codes
    // in the same order.
    QSignalSpy keys(phone, &PhoneCtrl::OnKeyDown);
    press(phone, Qt::Key_Space);
    press(phone, Qt::Key_X);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(log, (QStringList{Heard("A", keys.at(0).at(0).toInt()), Heard("A", keys.at(1).at(0).toInt())}));
    EXPECT_EQ(keys.at(0).at(0).toInt(), Qt::Key_Space);
}
