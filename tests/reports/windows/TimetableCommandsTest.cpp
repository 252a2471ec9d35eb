/*
 * Checks the month dialog that the teachers schedule and class month calendar commands share, and
 * what those commands do on cancel and on OK. The fixture sets British English as the default
 * locale so month names and dates read as expected, and restores the C locale afterwards. choose
 * builds a dialog script that picks a month, clicks the year arrows and presses save. dialogs
 * answers each dialog that appears with the next queued script.
 */
#include "ActionClassMonthCalendar.h"
#include "ActionTeachersSchedule.h"
#include "DialogScripts.h"
#include "FormSelectMonth.h"
#include "ReportsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class TimetableCommandsTest : public ReportsFixture {
protected:
    // Month names such as "Jun" and dates such as "01 Feb 2024" depend on the default locale. The
    // destructor puts back C so later tests do not inherit it.
    TimetableCommandsTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~TimetableCommandsTest() override { QLocale::setDefault(QLocale::c()); }

    static QString yearText(QDialog* dialog) { return dialog->findChild<QLineEdit*>()->text(); }
    static void click(QDialog* dialog, const char* arrow)
    {
        QTest::mouseClick(dialog->findChild<QToolButton*>(arrow), Qt::LeftButton);
    }
    // monthIndex is the zero-based combo index, so 1 is February and 11 is December. The sign of
    // arrowClicks picks Up or Down and its size the number of clicks; choose(11, -1) gives
    // December 2023 from the clock's 2024.
    static DialogScripts::Script choose(int monthIndex, int arrowClicks)
    {
        return [=](QDialog* dialog) {
            dialog->findChild<QComboBox*>("cmbMonth")->setCurrentIndex(monthIndex);
            for (int click = 0; click < std::abs(arrowClicks); ++click)
                TimetableCommandsTest::click(dialog, arrowClicks > 0 ? "UpDown1Up" : "UpDown1Down");
            DialogScripts::Click(dialog, "btnSave");
        };
    }

    DialogScripts dialogs;
};

}

TEST_F(TimetableCommandsTest, TheDialogStartsAtTheCurrentMonthAndTheArrowsChangeTheYear)
{
    // The fixture clock at 15 May 2024 gives year 2024 and SelectedMonth 5. Combo item 5 reads
    // "Jun", so the combo counts from 0 while SelectedMonth counts from 1.
    FormSelectMonth dialog;
    EXPECT_EQ(dialog.windowTitle(), "Select Month");
    EXPECT_FALSE(dialog.OK());
    EXPECT_EQ(dialog.SelectedYear(), 2024);
    EXPECT_EQ(dialog.SelectedMonth(), 5);
    EXPECT_EQ(dialog.findChild<QComboBox*>("cmbMonth")->itemText(5), "Jun");
    click(&dialog, "UpDown1Up");
    EXPECT_EQ(dialog.SelectedYear(), 2025);
    click(&dialog, "UpDown1Down");
    click(&dialog, "UpDown1Down");
    EXPECT_EQ(dialog.SelectedYear(), 2023);

    // An empty year makes an arrow click show one message box and leaves the text empty.
    dialog.findChild<QLineEdit*>()->clear();
    click(&dialog, "UpDown1Up");
    ASSERT_EQ(boxes.shown().size(), 1u) << "an empty year is reported and the dialog stays";
    EXPECT_TRUE(yearText(&dialog).isEmpty());
    // From 0, a Down click keeps the year at 0.
    QTest::keyClicks(dialog.findChild<QLineEdit*>(), "0");
    click(&dialog, "UpDown1Down");
    EXPECT_EQ(dialog.SelectedYear(), 0) << "0 is the lowest year the arrows reach";
}

TEST_F(TimetableCommandsTest, CancelOrClosingTheMonthDialogMakesNoWorkbook)
{
    storeTeacher("Ann", "Adams");
    // One command is cancelled and the other closed. Each shows the month dialog once, and neither
    // writes a file, opens a workbook or shows a message.
    dialogs.queue(DialogScripts::PressCancel());
    ActionTeachersSchedule().Execute(Variant());
    dialogs.queue(DialogScripts::CloseBox());
    ActionClassMonthCalendar().Execute(Variant());
    EXPECT_EQ(dialogs.shown(), (QStringList{"FormSelectMonth", "FormSelectMonth"}));
    EXPECT_TRUE(workbooks.files().isEmpty());
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TimetableCommandsTest, OKWritesTheChosenMonth)
{
    // The class runs from November 2023 to January 2024. February 2024 is picked for the schedule,
    // whose A2 shows the month's range.
    storeClass("Level 2", "A12", {2023, 11, 6}, {2024, 1, 26}, storeTeacher("Ann", "Adams"), "Mon-Wed-Fri");
    dialogs.queue(choose(1, 0));
    ActionTeachersSchedule().Execute(Variant());
    EXPECT_EQ(value(lastWorkbook(), "A2"), "01 Feb 2024 - 29 Feb 2024");

    dialogs.queue(choose(11, -1));
    ActionClassMonthCalendar().Execute(Variant());
    const WorkbookReadBack december = lastWorkbook();
    EXPECT_EQ(value(december, "A1"), "Class Schedule");
    EXPECT_EQ(value(december, "A2"), "01 Dec 2023 - 31 Dec 2023");
    // Column D of row 4 is the cell for Monday 4 December, where the class meets.
    EXPECT_EQ(value(december, "D4"), "Level 2 (A12)") << "Monday 4 December";
}

TEST_F(TimetableCommandsTest, TheCommandsAnswerTheirNames)
{
    EXPECT_EQ(ActionTeachersSchedule().name(), "ActionTeachersSchedule");
    EXPECT_EQ(ActionClassMonthCalendar().name(), "ActionClassMonthCalendar");
}

TEST_F(TimetableCommandsTest, TheDialogMirrorsForRightToLeftLanguages)
{
    // The label sits left of the year field only for left-to-right. The direction is set back
    // afterwards so later tests start left-to-right.
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        FormSelectMonth dialog;
        dialog.show();
        // Waiting until the dialog is exposed lets the layout place its children before their
        // positions are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const int yearLeft = dialog.findChild<QLineEdit*>()->mapTo(&dialog, QPoint(0, 0)).x();
        const int labelLeft = dialog.findChild<QLabel*>()->mapTo(&dialog, QPoint(0, 0)).x();
        EXPECT_EQ(labelLeft < yearLeft, direction == Qt::LeftToRight);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
