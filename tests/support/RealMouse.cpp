#include "RealMouse.h"

#include <QTest>
#include <QWidget>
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

bool IsUnderPointer(const QWidget* window)
{
    Display* display = connection();
    const Window root = DefaultRootWindow(display);
    Window pointerRoot = None;
    Window topUnderPointer = None;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, root, &pointerRoot, &topUnderPointer, &x, &y, &windowX, &windowY, &buttons))
        return false;
    // The window's top: itself, or the frame the window manager put round it.
    Window top = static_cast<Window>(window->winId());
    for (;;) {
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &pointerRoot, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        top = parent;
    }
    return top == topUnderPointer;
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
