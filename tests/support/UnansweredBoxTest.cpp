#include "MessageBox.h"
#include "MessageBoxRecorder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// The tests of windows run with the real box installed: a box nobody answers fails the test at
// once with its title and text, and the program goes on as if it had been closed without a choice.
TEST(UnansweredBox, ABoxNoTestAnswersFailsTheTestAtOnceNamingTheBox)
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
    for (const auto& c : cases) {
        MessageBox::Answer answer = MessageBox::Answer::Yes;
        EXPECT_NONFATAL_FAILURE(answer = MessageBox::Show("Do you want to delete 'Anna'?", c.buttons,
                                                          MessageBox::Icon::Question, "Tallowfield"),
                                "\"Tallowfield\": Do you want to delete 'Anna'?");
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(UnansweredBox, ARecorderAnswersTheBoxesAndTheCheckHoldsAgainAfterIt)
{
    {
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        EXPECT_EQ(MessageBox::Show("Are you sure?", MessageBox::Buttons::YesNo, MessageBox::Icon::Question,
                                   "Tallowfield"),
                  MessageBox::Answer::Yes);
        EXPECT_EQ(boxes.prompts(), QStringList{"Are you sure?"});
    }
    EXPECT_NONFATAL_FAILURE(
        MessageBox::Show("Error: Access denied", MessageBox::Buttons::Ok, MessageBox::Icon::Critical, "Tallowfield"),
        "Error: Access denied");
}
