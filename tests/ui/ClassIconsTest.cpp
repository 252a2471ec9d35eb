#include "ClassIcons.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The states of a class's Image: running, not started yet, finished.
const qint32 States[] = {1, 2, 3};

// A list paints a class's state with the same picture every time, so that painting it again adds
// nothing to Qt's pixmap cache; only the reading direction picks another running picture.
TEST(ClassIconsTest, EachStateIsOnePictureForAStyleAndDirection)
{
    QWidget leftToRight;
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    for (const qint32 state : States) {
        SCOPED_TRACE(state);
        for (const QWidget* list : {&leftToRight, &rightToLeft}) {
            const QIcon first = ClassIcons::StateIcon(list, state);
            EXPECT_FALSE(first.isNull());
            EXPECT_EQ(ClassIcons::StateIcon(list, state).cacheKey(), first.cacheKey());
        }
    }
    EXPECT_NE(ClassIcons::StateIcon(&leftToRight, 1).cacheKey(), ClassIcons::StateIcon(&rightToLeft, 1).cacheKey());
    EXPECT_EQ(ClassIcons::StateIcon(&leftToRight, 2).cacheKey(), ClassIcons::StateIcon(&rightToLeft, 2).cacheKey());
}

}
