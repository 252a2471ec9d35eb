/*
 * Checks the replaceable effects: Clock and ProgramFolder give the real time and folder when
 * nothing replaces them, and a ScopedSeam replaces Clock only while it lives. MessageBoxRecorder
 * answers boxes from its queue, then with its default, and records prompts, titles, beeps and
 * opened pages.
 */
#include "Clock.h"
#include "DayNumber.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolder.h"
#include "ScopedSeam.h"

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

TEST(Seams, RealEffectsAnswerWhenNotReplaced)
{
    // Clock::Now counts in DayNumber's units, days as a double, so 1.0 / 24 below is one hour.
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
    // Once the scope ends the real clock answers again.
    EXPECT_NE(Clock::Now(), 45000.5);
}

TEST(Seams, TheRecorderAnswersInOrderAndRecordsEveryEffect)
{
    // No is the default answer; the queued Yes is used by the first box, so the second box gets
    // No.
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
