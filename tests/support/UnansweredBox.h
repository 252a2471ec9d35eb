#pragma once

#include "MessageBox.h"

// What the tests of windows put in place of a message box that no test answers. The real box
// would wait offscreen for a click until the test's time ran out; this one fails the test at once,
// naming the box, and lets the program go on as if the box had been closed without a choice.
// A MessageBoxRecorder answers the boxes a test expects and puts this back when it ends.
namespace UnansweredBox {

MessageBox::Answer Fail(const MessageBox::Request& request);

}
