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

// The window's top in the server's tree: itself, or the frame the window manager put round it.
Window topOf(const QWidget* window)
{
    Display* display = connection();
    const Window root = DefaultRootWindow(display);
    Window top = static_cast<Window>(window->winId());
    for (;;) {
        Window treeRoot = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &treeRoot, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            return top;
        top = parent;
    }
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
    Send(Step::Move, global);
    QTest::qWait(20);
}

bool IsUnderPointer(const QWidget* window)
{
    Display* display = connection();
    Window pointerRoot = None;
    Window topUnderPointer = None;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &pointerRoot, &topUnderPointer, &x, &y, &windowX,
                       &windowY, &buttons))
        return false;
    const Window top = topOf(window);
    return top != None && top == topUnderPointer;
}

bool StackedAbove(const QWidget* upper, const QWidget* lower)
{
    Display* display = connection();
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    // The root's children come from the bottom of the stack to its top.
    const Window upperTop = topOf(upper);
    const Window lowerTop = topOf(lower);
    int upperAt = -1;
    int lowerAt = -1;
    for (unsigned int index = 0; index < count; ++index) {
        if (children[index] == upperTop)
            upperAt = static_cast<int>(index);
        if (children[index] == lowerTop)
            lowerAt = static_cast<int>(index);
    }
    if (children)
        XFree(children);
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

void Press()
{
    Send(Step::Press);
    QTest::qWait(20);
}

void Release()
{
    Send(Step::Release);
    QTest::qWait(20);
}

void DoubleClickAtOnce()
{
    ASSERT_NE(connection(), nullptr) << "no connection to the display";
    for (const bool down : {true, false, true, false})
        button(down);
    handled();
}

void Send(Step step, QPoint global)
{
    if (step == Step::Move)
        XTestFakeMotionEvent(connection(), -1, global.x(), global.y(), CurrentTime);
    else
        button(step == Step::Press);
    XSync(connection(), False);
}

}
