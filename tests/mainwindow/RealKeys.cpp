#include "RealKeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <string>

namespace {

// One connection of the tests' own to the display, as a second client beside the program.
Display* connection()
{
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

// The key that types the symbol in any of the keyboard's layouts, read from the server as it is
// now, since the layouts may have changed.
KeyCode keyOf(Display* display, KeySym symbol)
{
    XkbDescPtr keyboard = XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd);
    if (!keyboard)
        return 0;
    KeyCode found = 0;
    for (int key = keyboard->min_key_code; key <= keyboard->max_key_code && !found; ++key) {
        for (int layout = 0; layout < XkbKeyNumGroups(keyboard, key) && !found; ++layout) {
            for (int level = 0; level < XkbKeyGroupWidth(keyboard, key, layout) && !found; ++level) {
                if (XkbKeySymEntry(keyboard, key, level, layout) == symbol)
                    found = static_cast<KeyCode>(key);
            }
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return found;
}

void send(const char* key, bool down)
{
    Display* display = connection();
    if (!display)
        return;
    XTestFakeKeyEvent(display, keyOf(display, XStringToKeysym(key)), down ? True : False, CurrentTime);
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

bool UseLayouts(const char* layouts)
{
    Display* display = connection();
    if (!display)
        return false;
    // The components a desktop's keyboard settings give the server for a PC keyboard.
    std::string keycodes = "evdev+aliases(qwerty)";
    std::string types = "complete";
    std::string compat = "complete";
    std::string symbols = std::string("pc+") + layouts + "+inet(evdev)";
    XkbComponentNamesRec names{nullptr, keycodes.data(), types.data(), compat.data(), symbols.data(), nullptr};
    XkbDescPtr keyboard = XkbGetKeyboardByName(display, XkbUseCoreKbd, &names, XkbGBN_AllComponentsMask,
                                               XkbGBN_AllComponentsMask & ~XkbGBN_GeometryMask, True);
    if (!keyboard)
        return false;
    XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
    XSync(display, False);
    return true;
}

bool ChooseLayout(unsigned int layout)
{
    Display* display = connection();
    if (!display || !XkbLockGroup(display, XkbUseCoreKbd, layout))
        return false;
    XSync(display, False);
    return true;
}

}
