/*
 * Tests the DaysCtrl days-of-the-week control and the FormDays and FormDescription dialogs.
 * DaysCtrl has seven toggle buttons, cnkDays0 for Monday to cnkDays6 for Sunday. Its value is the
 * toggled days' short names joined by hyphens in week order, and setting a text presses the
 * buttons it names. The helpers read the buttons as seven booleans to compare with the days
 * expected. The dialog tests press OK or Cancel and check the OK flag, that the dialog is hidden
 * and what it holds afterwards.
 */
#include "DaysCtrl.h"
#include "FormDays.h"
#include "FormDescription.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Index 0 is Monday, matching the number in each button's object name.
const QStringList Names = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

QAbstractButton* toggle(const QWidget& control, int day)
{
    return control.findChild<QAbstractButton*>(QStringLiteral("cnkDays%1").arg(day));
}

QList<bool> pressed(const QWidget& control)
{
    QList<bool> states;
    for (int day = 0; day < 7; ++day)
        states << toggle(control, day)->isChecked();
    return states;
}

// days({0, 4}) gives true for Monday and Friday and false for the other five.
QList<bool> days(std::initializer_list<int> pressedDays)
{
    QList<bool> states(7, false);
    for (const int day : pressedDays)
        states[day] = true;
    return states;
}

}

TEST(DaysCtrl, EveryCombinationOfToggledDaysReadsInWeekOrder)
{
    DaysCtrl control;
    control.show();
    // A new control starts with Monday to Thursday pressed.
    EXPECT_EQ(control.Value(), "Mon-Tue-Wed-Thu") << "Monday to Thursday before any value is set";
    // Bit d of the combination stands for day d: 5 sets bits 0 and 2, Monday and Wednesday, read
    // as "Mon-Wed".
    for (int combination = 0; combination < 128; ++combination) {
        // The empty text releases every button before the combination is clicked.
        control.setValue("");
        QStringList expected;
        // Clicked from Sunday back to Monday, so that the order of the clicks is not the text's.
        for (int day = 6; day >= 0; --day) {
            if (combination & (1 << day))
                QTest::mouseClick(toggle(control, day), Qt::LeftButton);
        }
        for (int day = 0; day < 7; ++day) {
            if (combination & (1 << day))
                expected << Names[day];
        }
        // The expected text is built in week order whatever the order of the clicks.
        ASSERT_EQ(control.Value().toStdString(), expected.join('-').toStdString()) << combination;
        EXPECT_EQ(control.ToString(), control.Value());

        DaysCtrl reread;
        // Setting the read value on a fresh control must press the same buttons, so the text
        // survives a round trip.
        reread.setValue(control.Value());
        ASSERT_EQ(pressed(reread), pressed(control)) << combination;
    }
}

TEST(DaysCtrl, SettingATextPressesExactlyTheDaysItNamesExactly)
{
    // Names match exactly: "mon" and " Tue" press nothing. Repeats, empty parts and order do not
    // matter.
    const struct {
        const char* text;
        QList<bool> days;
        const char* value;
    } cases[] = {
        {"Mon-Wed-Fri", days({0, 2, 4}), "Mon-Wed-Fri"},
        {"Fri-Mon", days({0, 4}), "Mon-Fri"},
        {"Sun-Sun-Sat", days({5, 6}), "Sat-Sun"},
        {"mon-Wed", days({2}), "Wed"},
        {" Tue-Thu", days({3}), "Thu"},
        {"Mon--Tue-", days({0, 1}), "Mon-Tue"},
        {"Monday", days({}), ""},
        {"", days({}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DaysCtrl control;
        control.setValue(c.text);
        EXPECT_EQ(pressed(control), c.days);
        EXPECT_EQ(control.Value(), c.value);
    }
}

TEST(FormDays, OkAndCancelSayHowThePickerWasLeft)
{
    const struct {
        const char* button;
        const char* start;
        bool ok;
    } cases[] = {{"btnOK", "", true}, {"btnOK", "Sat", true}, {"btnCancel", "Sat", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        FormDays picker;
        // Whatever the starting value, OK sets the flag and Cancel leaves it false.
        picker.DaysCtrl()->setValue(c.start);
        picker.show();
        QTest::mouseClick(toggle(*picker.DaysCtrl(), 1), Qt::LeftButton);
        QTest::mouseClick(picker.findChild<QPushButton*>(c.button), Qt::LeftButton);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(picker.OK(), c.ok);
        EXPECT_EQ(picker.windowTitle(), "Days");
    }
}

// The box opens holding the placeholder. OK counts whenever the text differs from it, even when
// emptied. Cancel gives false but leaves the text as edited.
TEST(FormDescription, OkCountsOnlyWhenTheBoxHoldsMoreThanThePlaceholder)
{
    const struct {
        const char* name;
        std::function<void(QPlainTextEdit*)> edit;
        const char* button;
        bool ok;
        QString text;
    } cases[] = {
        {"placeholder kept", [](QPlainTextEdit*) {}, "btnSelect", false, FormDescription::Placeholder},
        {"emptied", [](QPlainTextEdit* box) { box->clear(); }, "btnSelect", true, ""},
        {"typed over the placeholder",
         [](QPlainTextEdit* box) {
             // Taking focus selects the whole placeholder, so the typed text replaces it instead
             // of joining it.
             box->setFocus();
             QApplication::processEvents();
             QTest::keyClicks(box, "Moved to B2");
         },
         "btnSelect", true, "Moved to B2"},
        {"closed", [](QPlainTextEdit* box) { box->setPlainText("changed"); }, "btnCancel", false, "changed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormDescription box;
        box.show();
        QApplication::setActiveWindow(&box);
        EXPECT_EQ(box.txtDesc()->toPlainText(), FormDescription::Placeholder);
        c.edit(box.txtDesc());
        QTest::mouseClick(box.findChild<QPushButton*>(c.button), Qt::LeftButton);
        EXPECT_EQ(box.OK(), c.ok);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.txtDesc()->toPlainText(), c.text);
    }
}

TEST(FormDescription, WhatIsPastedOverThePlaceholderFromTheContextMenuIsKeptWhenTypingGoesOn)
{
    FormDescription dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QPlainTextEdit* box = dialog.txtDesc();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Focusing by the mouse selects the placeholder as well.
    ASSERT_EQ(box->textCursor().selectedText(), FormDescription::Placeholder);

    QApplication::clipboard()->setText(QStringLiteral("Moved to B2"));
    const QPoint inside(5, 5);
    // The event is built at (5, 5) in the viewport, with the same point mapped to screen
    // coordinates, as a right click there would give.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, box->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(box->viewport(), &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // P picks the edit menu's Paste entry by its accelerator.
    QTest::keyClick(menu, Qt::Key_P);
    QApplication::processEvents();
    QTest::keyClicks(box, " on Monday");
    // The pasted text replaced the selected placeholder, and typing went on after it without
    // bringing the placeholder back.
    EXPECT_EQ(box->toPlainText(), "Moved to B2 on Monday");
}
