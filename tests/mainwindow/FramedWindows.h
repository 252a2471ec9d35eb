#pragma once

#include "FramedWindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Windows as the window manager frames them: the frame is drawn only after a window is shown, and
// a window is placed by its frame's corner.
namespace FramedWindows {

// How long one wait may last. Windows are mapped, framed and placed by two other processes, the
// display and the window manager, which a machine with every core busy (tests side by side beside
// a build) can leave waiting for a long time; the waits end as soon as their condition holds.
constexpr int WaitSeconds = 150;

// Waits until the condition holds; when it does not in time, the failure says what was awaited.
inline ::testing::AssertionResult waitFor(const std::string& what, const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > WaitSeconds * 1000)
            return ::testing::AssertionFailure() << "waited " << WaitSeconds << " s for " << what;
        QTest::qWait(20);
    }
    return ::testing::AssertionSuccess();
}

// The window's outer rectangle as the window system tells it now.
inline QRect outerOf(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : QRect();
}

inline std::string nameOf(const QWidget* window)
{
    return window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName().toStdString();
}

inline std::string textOf(const std::string& text)
{
    return text;
}

inline std::string textOf(QPoint corner)
{
    return std::to_string(corner.x()) + "," + std::to_string(corner.y());
}

inline std::string textOf(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

inline std::string textOf(const QRect& rectangle)
{
    return textOf(rectangle.topLeft()) + " " + textOf(rectangle.size());
}

// Whether the window itself knows the place the window system gives it now. The window system's
// word reaches the window one turn of the event loop after it reaches the window's handle, and a
// window saves where it stands as the window knows it: a test that closes a window the moment its
// handle reports a move would have it save the place it left.
inline bool knowsItsPlace(const QWidget* window)
{
    return window->windowHandle() && window->geometry() == window->windowHandle()->geometry();
}

// Where the window stands as the window system tells it and as the window knows it, for a failure.
inline std::string placesOf(const QWidget* window)
{
    return nameOf(window) + "'s frame stood at " + textOf(outerOf(window)) + " as the window system tells it, at "
        + textOf(window->frameGeometry()) + " as the window knows it";
}

// Whether what was measured of a window stands where it should; a failure names the window and
// both places.
template<typename Place>
::testing::AssertionResult standsAt(const std::string& name, const Place& stood, const Place& should)
{
    if (stood == should)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " stood at " << textOf(stood) << " where it should stand at "
                                         << textOf(should);
}

// Whether the window's frame stands at `outer` round an inside of the size `inside`.
inline ::testing::AssertionResult standsAt(const QWidget* window, const QRect& outer, QSize inside)
{
    const auto place = [](const QRect& frame, QSize within) {
        return textOf(frame) + " (inside " + textOf(within) + ")";
    };
    return standsAt(nameOf(window), place(outerOf(window), window->size()), place(outer, inside));
}

// Moves the window's frame to the corner and waits until it is there and the window knows it. The
// move is asked for again now and then: a window manager still placing a window just shown may put
// it back where it chose.
inline ::testing::AssertionResult moveFrameTo(QWidget* window, QPoint corner)
{
    QElapsedTimer asked;
    const auto there = [&] { return outerOf(window).topLeft() == corner && knowsItsPlace(window); };
    const ::testing::AssertionResult moved = waitFor(nameOf(window) + " to move", [&] {
        // Once the manager has handled all asked before, nothing it still had to do can move it.
        if (there() && FramedWindowManager::CaughtUp(WaitSeconds)) {
            QTest::qWait(100);
            if (there())
                return true;
        }
        if (outerOf(window).topLeft() != corner && (!asked.isValid() || asked.elapsed() > 1000)) {
            window->move(corner);
            asked.start();
        }
        return false;
    });
    if (moved)
        return moved;
    return ::testing::AssertionFailure() << moved.message() << "; "
                                         << standsAt(nameOf(window), outerOf(window).topLeft(), corner).message()
                                         << "; " << placesOf(window);
}

// Waits until the window manager has framed the shown window, the window has stopped moving, and
// the window knows where it stands. A window the program moves just after showing it stands for a
// while where the manager first put it, for as long as the manager, busy, leaves the move unhandled;
// so each look comes once the manager has handled all the program asked before it.
inline void waitSettled(QWidget* window)
{
    ASSERT_TRUE(waitFor(nameOf(window) + " to be framed",
                        [window] { return window->isVisible() && outerOf(window) != window->geometry(); }));
    QRect last = outerOf(window);
    int stillLooks = 0;
    bool answered = true;
    ASSERT_TRUE(waitFor(nameOf(window) + " to stop moving", [&] {
        answered = FramedWindowManager::CaughtUp(WaitSeconds);
        if (!answered)
            return false;
        // The look comes after the pause, so that no event handled after it moves the window unseen.
        QTest::qWait(100);
        const QRect now = outerOf(window);
        stillLooks = now == last && knowsItsPlace(window) ? stillLooks + 1 : 0;
        last = now;
        // Two looks, as what the manager did may reach the program's event loop a moment late.
        return stillLooks >= 2;
    })) << placesOf(window) << (answered ? "" : "; the window manager did not answer");
}

inline QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

}
