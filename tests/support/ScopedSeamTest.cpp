#include "MessageBoxRecorder.h"
#include "ScopedSeam.h"

#include <gtest/gtest.h>

TEST(ScopedSeam, EachGuardPutsBackWhatItFound)
{
    Seam<int()> seam([] { return 0; });
    {
        const ScopedSeam<int()> outer(seam, [] { return 1; });
        {
            const ScopedSeam<int()> inner(seam, [] { return 2; });
            EXPECT_EQ(seam(), 2);
        }
        EXPECT_EQ(seam(), 1);
    }
    EXPECT_EQ(seam(), 0);

    // A replacement set without a guard, as a test-wide stand-in is, holds again after the guard.
    seam.replace([] { return 3; });
    {
        const ScopedSeam<int()> guard(seam, [] { return 4; });
        EXPECT_EQ(seam(), 4);
    }
    EXPECT_EQ(seam(), 3);
    seam.restore();
    EXPECT_EQ(seam(), 0);
}

// A test's own recorder inside its fixture's: once the test's recorder is gone, the fixture's answers
// and records the boxes again.
TEST(ScopedSeam, ARecorderInsideAnotherHandsTheBoxesBackToTheOuterOne)
{
    MessageBoxRecorder fixtures(MessageBox::Answer::No);
    {
        MessageBoxRecorder tests(MessageBox::Answer::Yes);
        EXPECT_EQ(MessageBox::Show("inner", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
                  MessageBox::Answer::Yes);
        EXPECT_EQ(tests.prompts(), QStringList{"inner"});
    }
    EXPECT_EQ(MessageBox::Show("outer", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
              MessageBox::Answer::No);
    EXPECT_EQ(fixtures.prompts(), QStringList{"outer"});
}
