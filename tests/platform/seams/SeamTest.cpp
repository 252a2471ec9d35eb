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
    EXPECT_NE(Clock::Now(), 45000.5);
}

TEST(Seams, TheRecorderAnswersInOrderAndRecordsEveryEffect)
{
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

TEST(Seams, WithoutTheWindowSystemABoxIsAnsweredAsDismissedAndNothingOpens)
{
    const struct {
        MessageBox::Buttons buttons;
        MessageBox::Answer answer;
    } cases[] = {
        {MessageBox::Buttons::Ok, MessageBox::Answer::Ok},
        {MessageBox::Buttons::OkCancel, MessageBox::Answer::Cancel},
        {MessageBox::Buttons::YesNo, MessageBox::Answer::No},
        {MessageBox::Buttons::YesNoCancel, MessageBox::Answer::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBox::Show("prompt", c.buttons, MessageBox::Icon::Question, "Title"), c.answer);
    EXPECT_EQ(FileDialog::GetOpenFileName(nullptr, "Title", "*.mdb"), QString());
    EXPECT_FALSE(Shell::Open("https://example.invalid/page"));
    EXPECT_FALSE(Screen::Size().isValid());
}
