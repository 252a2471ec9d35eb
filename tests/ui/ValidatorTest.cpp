/*
 * Checks the text box validators through real focus and key events. Each validator is attached
 * with setControl and given a limit with setMaxLen; the test then types, pastes, enters and leaves
 * the box through the WindowFixture helpers. ValidatorTextbox cuts text to the limit and
 * capitalises on leaving. ValidatorTextBoxNum and validatorEMail also mark a bad value on leaving
 * with a light red background, a tooltip and one beep, which the MessageBoxRecorder counts along
 * with any message boxes.
 */
#include "MessageBoxRecorder.h"
#include "ValidatorTextBoxNum.h"
#include "ValidatorTextbox.h"
#include "WindowFixture.h"
#include "validatorEMail.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

// The expected Base colours: white for a valid value, light red for an invalid one.
const QColor White(255, 255, 255);
const QColor LightRed(255, 192, 192);

class ValidatorTest : public WindowFixture {
protected:
    QLineEdit* box = place(new QLineEdit(&window));
    QPlainTextEdit* notes = place(new QPlainTextEdit(&window));
    MessageBoxRecorder boxes;
};

// Reads the Base role, the colour behind a box's text, which the validators set.
QColor background(const QWidget* box)
{
    return box->palette().color(QPalette::Base);
}

}

TEST_F(ValidatorTest, TypedAndPastedTextIsCutToTheLimit)
{
    ValidatorTextbox line;
    line.setControl(box);
    line.setMaxLen(10);
    ValidatorTextbox several;
    several.setControl(notes);
    several.setMaxLen(10);
    // Capitalising is off, so the kept text can be compared exactly as typed.
    line.CapitalOff = several.CapitalOff = true;

    enter(box);
    QTest::keyClicks(box, "abcdefghijKLM");
    EXPECT_EQ(box->text(), "abcdefghij");
    box->clear();
    // The clipboard holds 15 characters and the paste keeps the first 10. The same clipboard is
    // pasted into notes below.
    QGuiApplication::clipboard()->setText("0123456789ABCDE");
    box->paste();
    EXPECT_EQ(box->text(), "0123456789");

    enter(notes);
    QTest::keyClicks(notes, "line one is long");
    // The limit counts the whole plain text, so "line one is long" stops after 10 characters.
    EXPECT_EQ(notes->toPlainText(), "line one i");
    notes->clear();
    notes->paste();
    EXPECT_EQ(notes->toPlainText(), "0123456789");
}

TEST_F(ValidatorTest, EnteringABoxSelectsItsWholeText)
{
    validatorEMail email;
    email.setControl(box);
    email.setMaxLen(50);
    ValidatorTextbox note;
    note.setControl(notes);
    note.setMaxLen(200);
    box->setText("kim@school.example");
    notes->setPlainText("Prefers mornings");

    enter(box);
    EXPECT_EQ(box->selectedText(), "kim@school.example");
    enter(notes);
    EXPECT_EQ(notes->textCursor().selectedText(), "Prefers mornings");
}

TEST_F(ValidatorTest, LeavingTheBoxCapitalises)
{
    const struct {
        bool capitalOff;
        bool nameOn;
        QString typed;
        QString left;
    } cases[] = {
        {false, false, "  mcDONALD house  ", "Mcdonald house"},
        {false, false, "x", "X"},
        {false, false, "    ", ""},
        {false, true, "  john    SMITH  ", "John Smith"},
        {false, true, "   ", ""},
        {true, true, "  mcDONALD  ", "  mcDONALD  "},
        {true, false, "eBay shop", "eBay shop"},
    };
    // Each case makes a new validator on the same box, and the previous one is destroyed at the
    // end of the loop body. Without NameOn, only the first letter is raised and the rest are
    // lowered ("Mcdonald house"). With NameOn, each word is capitalised and runs of spaces
    // collapse to one. Blank text leaves an empty box, and CapitalOff wins over NameOn.
    for (const auto& c : cases) {
        ValidatorTextbox validator;
        validator.setControl(box);
        validator.setMaxLen(100);
        validator.CapitalOff = c.capitalOff;
        validator.NameOn = c.nameOn;
        box->setText(c.typed);
        enter(box);
        leave();
        EXPECT_EQ(box->text(), c.left) << c.typed.toStdString();
    }
}

TEST_F(ValidatorTest, TheLimitAppliesAgainWhenTheBoxIsLeft)
{
    // A text that was already too long when the validator came keeps its length until it is left.
    box->setText("abcdefghijklmnop");
    ValidatorTextbox validator;
    validator.setControl(box);
    validator.setMaxLen(5);
    enter(box);
    leave();
    // The 16 letters are cut to 5 and the first is raised, since CapitalOff is not set here.
    EXPECT_EQ(box->text(), "Abcde");
}

TEST_F(ValidatorTest, NumbersAreCheckedInTheUsersRegionalFormat)
{
    const struct {
        QLocale locale;
        QString typed;
        QString left;
        bool valid;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "", "0,00", true},
        {QLocale(QLocale::German, QLocale::Germany), "  12,5 ", "12,5", true},
        {QLocale(QLocale::German, QLocale::Germany), "1.234,50", "1.234,50", true},
        {QLocale(QLocale::German, QLocale::Germany), "12.5", "12.5", false},
        {QLocale(QLocale::German, QLocale::Germany), "zwölf", "zwölf", false},
        {QLocale(QLocale::English, QLocale::UnitedStates), "", "0.00", true},
        {QLocale(QLocale::English, QLocale::UnitedStates), " -1,234.5", "-1,234.5", true},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12,5", "12,5", false},
        {QLocale(QLocale::English, QLocale::UnitedStates), "ten", "ten", false},
    };
    // An empty box becomes zero with two decimals, and surrounding spaces are trimmed. A value is
    // valid only with the locale's own decimal and group separators, so "12.5" fails in German and
    // "12,5" in US English. Invalid text is left as typed.
    for (const auto& c : cases) {
        const ScopedDefaultLocale locale(c.locale);
        ValidatorTextBoxNum validator;
        validator.setControl(box);
        validator.setMaxLen(20);
        box->setText(c.typed);
        const int beepsBefore = boxes.beeps();
        enter(box);
        leave();
        const std::string label = c.locale.name().toStdString() + " " + c.typed.toStdString();
        EXPECT_EQ(box->text(), c.left) << label;
        EXPECT_EQ(background(box), c.valid ? White : LightRed) << label;
        EXPECT_EQ(box->toolTip(), c.valid ? "Value is valid" : "Invalid numeric format") << label;
        EXPECT_EQ(boxes.beeps() - beepsBefore, c.valid ? 0 : 1) << label;
    }
    // Invalid numbers beep but never raise a message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ValidatorTest, ANumberCorrectedAfterwardsTurnsTheBoxWhiteAgain)
{
    ValidatorTextBoxNum validator;
    validator.setControl(box);
    validator.setMaxLen(3);
    enter(box);
    // While typing, only the length is enforced: "1x25" becomes "1x2", and the x is marked invalid
    // only on leaving.
    QTest::keyClicks(box, "1x25");
    EXPECT_EQ(box->text(), "1x2");
    leave();
    EXPECT_EQ(background(box), LightRed);
    // Entering selects the whole text, so typing 42 replaces 1x2.
    enter(box);
    QTest::keyClicks(box, "42");
    leave();
    EXPECT_EQ(box->text(), "42");
    EXPECT_EQ(background(box), White);
    EXPECT_EQ(box->toolTip(), "Value is valid");
}

TEST_F(ValidatorTest, EmailAddressesAreCheckedWhenTheBoxIsLeft)
{
    const struct {
        QString typed;
        bool valid;
    } cases[] = {
        {"", true},         {"a@b", true},     {"kim.lee@school.example", true},
        {"kim.lee", false}, {"@school", false}, {"kim@", false},
        {"kim@@school", false}, {"kim@home@school", false},
    };
    // An address needs exactly one @ with text on both sides, and an empty box is valid. The text
    // itself is never altered, valid or not.
    for (const auto& c : cases) {
        validatorEMail validator;
        validator.setControl(box);
        validator.setMaxLen(50);
        box->clear();
        enter(box);
        QTest::keyClicks(box, c.typed);
        const int beepsBefore = boxes.beeps();
        leave();
        EXPECT_EQ(validator.Validate(), c.valid) << c.typed.toStdString();
        EXPECT_EQ(background(box), c.valid ? White : LightRed) << c.typed.toStdString();
        EXPECT_EQ(box->toolTip(), c.valid ? "Email is valid" : "Invalid email format") << c.typed.toStdString();
        EXPECT_EQ(boxes.beeps() - beepsBefore, c.valid ? 0 : 1) << c.typed.toStdString();
        EXPECT_EQ(box->text(), c.typed);
    }
}

TEST_F(ValidatorTest, AnEmailEditBeyondTheLimitIsTakenBack)
{
    // 44 k's plus "@x.org" make exactly the limit of 50.
    const QString fifty = QString(44, QLatin1Char('k')) + "@x.org";
    validatorEMail validator;
    validator.setControl(box);
    validator.setMaxLen(50);
    enter(box);
    QTest::keyClicks(box, fifty);
    box->setCursorPosition(3);
    // Inserting at position 3 would make 51 characters, so the edit is undone and the cursor ends
    // at 50.
    QTest::keyClicks(box, "z");
    EXPECT_EQ(box->text(), fifty);
    EXPECT_EQ(box->cursorPosition(), 50);

    box->setCursorPosition(0);
    QGuiApplication::clipboard()->setText("pasted");
    box->paste();
    EXPECT_EQ(box->text(), fifty);
    EXPECT_TRUE(validator.Validate());
}

TEST_F(ValidatorTest, AnEmailAddressLoadedIntoTheBoxIsKeptWhole)
{
    // Text set by code, before or after setControl, is kept even past the limit of 10.
    box->setText("first@school.example");
    validatorEMail validator;
    validator.setControl(box);
    validator.setMaxLen(10);
    EXPECT_EQ(box->text(), "first@school.example");

    const QString stored = "a.much.longer.address@school.example";
    box->setText(stored);
    EXPECT_EQ(box->text(), stored);
    enter(box);
    leave();
    EXPECT_TRUE(validator.Validate());
    EXPECT_EQ(box->toolTip(), "Email is valid");
}
