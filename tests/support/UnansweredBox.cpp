#include "UnansweredBox.h"

#include <gtest/gtest.h>

namespace UnansweredBox {

namespace {

// The answer of a box closed without a choice, so that the window goes on as a user's would.
MessageBox::Answer ClosedWithoutAChoice(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::YesNo:
        return MessageBox::Answer::No;
    case MessageBox::Buttons::OkCancel:
    case MessageBox::Buttons::YesNoCancel:
        return MessageBox::Answer::Cancel;
    case MessageBox::Buttons::Ok:
        break;
    }
    return MessageBox::Answer::Ok;
}

}

MessageBox::Answer Fail(const MessageBox::Request& request)
{
    ADD_FAILURE() << "A message box that the test does not answer (a MessageBoxRecorder answers boxes): \""
                  << request.title.toStdString() << "\": " << request.prompt.toStdString();
    return ClosedWithoutAChoice(request.buttons);
}

}
