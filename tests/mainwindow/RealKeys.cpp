#include "RealKeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// One connection of the tests' own to the display, as a second client beside the program.
Display* connection()
{
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

void send(const char* key, bool down)
{
    Display* display = connection();
    if (!display)
        return;
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(key)), down ? True : False, CurrentTime);
    XSync(display, False);
}

}

namespace RealKeys {

bool RepeatHeldKeys(unsigned int delayMs, unsigned int intervalMs)
{
    Display* display = connection();
    if (!display)
        return false;
    XAutoRepeatOn(display);
    const bool set = XkbSetAutoRepeatRate(display, XkbUseCoreKbd, delayMs, intervalMs);
    XSync(display, False);
    return set;
}

void Press(const char* key)
{
    send(key, true);
}

void Release(const char* key)
{
    send(key, false);
}

}
