#include "RealMouse.h"

#include <QTest>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

namespace {

// One connection of the tests' own to the display, as a second client beside the program.
Display* connection()
{
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

void button(bool down)
{
    XTestFakeButtonEvent(connection(), 1, down ? True : False, CurrentTime);
}

// Waits until the server has taken every request sent, then lets the program handle what came of
// them.
void handled()
{
    XSync(connection(), False);
    QTest::qWait(20);
}

}

namespace RealMouse {

void MoveTo(QPoint global)
{
    ASSERT_NE(connection(), nullptr) << "no connection to the display";
    XTestFakeMotionEvent(connection(), -1, global.x(), global.y(), CurrentTime);
    handled();
}

void Press()
{
    button(true);
    handled();
}

void Release()
{
    button(false);
    handled();
}

void DoubleClickAtOnce()
{
    ASSERT_NE(connection(), nullptr) << "no connection to the display";
    for (const bool down : {true, false, true, false})
        button(down);
    handled();
}

}
