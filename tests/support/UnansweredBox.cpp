#include "UnansweredBox.h"

#include <gtest/gtest.h>

namespace UnansweredBox {

MessageBox::Answer Fail(const MessageBox::Request& request)
{
    ADD_FAILURE() << "A message box that the test does not answer (a MessageBoxRecorder answers boxes): \""
                  << request.title.toStdString() << "\": " << request.prompt.toStdString();
    return MessageBox::Dismissed(request.buttons);
}

}
