#include <QCoreApplication>
#include <gtest/gtest.h>

// The engines' tests run without the window system: nothing in them may need it.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
