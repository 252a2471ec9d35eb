/*
 * Asks the window manager a question through the X protocol and checks whether it has answered. A
 * small unmapped window requests its frame extents, and the answer is the _NET_FRAME_EXTENTS
 * property set on that window. CaughtUp asks through the Qt application's own X connection and
 * waits with QTest, so Qt's events keep running.
 */
#include "FramedWindowManager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <X11/Xlib.h>

namespace {

// Whether the window has the property, of any type.
bool hasProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // At most four items are read, because only the property's presence matters; a missing
    // property gives the type None.
    const bool found = XGetWindowProperty(display, window, property, 0, 4, False, AnyPropertyType, &type, &format,
                                          &items, &left, &data)
                           == Success
                       && type != None;
    if (data)
        XFree(data);
    return found;
}

}

namespace FramedWindowManager {

bool Answers(Display* display, const std::function<bool()>& keepWaiting)
{
    const Window root = DefaultRootWindow(display);
    const Window asking = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    bool answered = false;
    for (int look = 0; !answered; ++look) {
        // The request is sent again on every fiftieth look; with both callers pausing about 20 ms
        // per look, that is roughly once a second.
        if (look % 50 == 0) {
            XEvent ask{};
            ask.xclient.type = ClientMessage;
            ask.xclient.window = asking;
            ask.xclient.message_type = request;
            ask.xclient.format = 32;
            // The message goes to the root window with the redirect mask, where the window manager
            // listens for such requests.
            XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
            XFlush(display);
        }
        answered = hasProperty(display, asking, extents);
        if (!answered && !keepWaiting())
            break;
    }
    XDestroyWindow(display, asking);
    XFlush(display);
    return answered;
}

bool CaughtUp(int seconds)
{
    // Without a Qt GUI application on X11 there is no connection to ask through.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return false;
    QElapsedTimer waited;
    waited.start();
    return Answers(x11->display(), [&] {
        QTest::qWait(20);
        return waited.elapsed() < seconds * 1000;
    });
}

}
