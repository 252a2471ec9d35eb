#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

// Windows as the window manager frames them: the frame is drawn only after a window is shown, and
// a window is placed by its frame's corner.
namespace FramedWindows {

// Waits until the condition holds, for at most a minute (a busy machine is slow); says whether it
// came to hold.
inline bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 60000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The window's outer rectangle as the window system tells it now.
inline QRect outerOf(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : QRect();
}

// Waits until the window manager has framed the shown window and the window has stopped moving.
inline void waitSettled(QWidget* window)
{
    ASSERT_TRUE(waitFor([window] { return window->isVisible() && outerOf(window) != window->geometry(); }))
        << "the window was not framed";
    QRect last;
    waitFor([&] {
        const QRect now = outerOf(window);
        const bool still = now == last;
        last = now;
        QTest::qWait(100);
        return still;
    });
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
