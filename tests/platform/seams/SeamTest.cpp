/*
 * Tests the seams through which tests swap out side effects. The clock and program folder give
 * real values when nothing replaces them, and ScopedSeam replaces an effect only within its scope.
 * MessageBoxRecorder answers boxes from a queue and records prompts, beeps and opened pages. With
 * nothing installed, message boxes and the file dialog throw instead of waiting for a user. A Seam
 * keeps an installed effect apart from a replacement over it.
 */
#include "AppError.h"
#include "Clock.h"
#include "DayNumber.h"
#include "FileDialog.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolder.h"
#include "ScopedSeam.h"
#include "Screen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

TEST(Seams, RealEffectsAnswerWhenNotReplaced)
{
    // before is taken first, so Now may not be earlier and must be within 1/24, that is one hour,
    // since day numbers count days.
    const double before = DayNumber::FromDateTime(QDateTime::currentDateTime());
    const double now = Clock::Now();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1.0 / 24);
    EXPECT_EQ(ProgramFolder::Path(), QCoreApplication::applicationDirPath());
}

TEST(Seams, AReplacementHoldsForItsScopeOnly)
{
    {
        ScopedSeam<double()> fixed(Clock::seam(), [] { return 45000.5; });
        EXPECT_EQ(Clock::Now(), 45000.5);
    }
    // Once fixed is destroyed, the real clock answers again.
    EXPECT_NE(Clock::Now(), 45000.5);
}

TEST(Seams, TheRecorderAnswersInOrderAndRecordsEveryEffect)
{
    // The constructor's answer is used once the queue is empty: the queued Yes goes to the first
    // box and No to the second.
    MessageBoxRecorder recorder(MessageBox::Answer::No);
    recorder.queueAnswer(MessageBox::Answer::Yes);
    EXPECT_EQ(MessageBox::Show("first", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
              MessageBox::Answer::Yes);
    EXPECT_EQ(MessageBox::Show("second", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
              MessageBox::Answer::No);
    Beep::Sound();
    Shell::Open("https://example.invalid/page");
    EXPECT_EQ(recorder.prompts(), (QStringList{"first", "second"}));
    EXPECT_EQ(recorder.shown().at(0).title, "Title");
    EXPECT_EQ(recorder.beeps(), 1);
    EXPECT_EQ(recorder.openedPages(), QStringList{"https://example.invalid/page"});
}

// No box is ever answered on the user's behalf: without the window side a box, whatever its buttons,
// and the file dialog raise an error that names them.
TEST(Seams, WithoutTheWindowSystemABoxIsRefusedByNameAndNothingOpens)
{
    // The test relies on no window-side effect being installed in this process; each button set
    // must throw InternalError quoting "title: text".
    EXPECT_FALSE(MessageBox::seam().installed());
    for (const MessageBox::Buttons buttons : {MessageBox::Buttons::Ok, MessageBox::Buttons::OkCancel,
                                              MessageBox::Buttons::YesNo, MessageBox::Buttons::YesNoCancel}) {
        try {
            MessageBox::Show("Do you want to delete fee", buttons, MessageBox::Icon::Question, "Tallowfield");
            ADD_FAILURE() << "the box was answered";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::InternalError);
            EXPECT_TRUE(error.description().contains("\"Tallowfield: Do you want to delete fee\""))
                << error.description().toStdString();
        }
    }
    try {
        FileDialog::GetOpenFileName(nullptr, "Open Database", "*.mdb");
        ADD_FAILURE() << "the file dialog was answered";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.description().contains("\"Open Database\"")) << error.description().toStdString();
    }
    // Opening a page reports failure by returning false rather than throwing, and the screen size
    // is invalid.
    EXPECT_FALSE(Shell::Open("https://example.invalid/page"));
    EXPECT_FALSE(Screen::Size().isValid());
}

TEST(Seams, AnInstalledEffectIsKnownAsInstalledAndAReplacementStillComesFirst)
{
    // Order: the default answers 1, install makes 2 the base, replace puts 3 over it, and restore
    // removes only the replacement.
    Seam<int()> seam([] { return 1; });
    EXPECT_FALSE(seam.installed());
    seam.install([] { return 2; });
    EXPECT_TRUE(seam.installed());
    EXPECT_EQ(seam(), 2);
    seam.replace([] { return 3; });
    EXPECT_EQ(seam(), 3);
    seam.restore();
    EXPECT_EQ(seam(), 2);
}
