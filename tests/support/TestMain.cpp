#include "ScopedSeam.h"
#include "UnansweredBox.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the executable outside CTest's environment; never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    WidgetSeams::Install();
    // The real box stays installed underneath, for the tests of the box itself.
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> unanswered(MessageBox::seam(),
                                                                                 UnansweredBox::Fail);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
