#pragma once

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

// Moves the window's frame to the corner and waits until it is there. The move is asked for again
// now and then: a window manager still placing a window just shown may put it back where it chose.
inline ::testing::AssertionResult moveFrameTo(QWidget* window, QPoint corner)
{
    QElapsedTimer asked;
    return waitFor(nameOf(window) + " to move", [&] {
        if (outerOf(window).topLeft() == corner)
            return true;
        if (!asked.isValid() || asked.elapsed() > 1000) {
            window->move(corner);
            asked.start();
        }
        return false;
    });
}

// Waits until the window manager has framed the shown window and the window has stopped moving.
inline void waitSettled(QWidget* window)
{
    ASSERT_TRUE(waitFor(nameOf(window) + " to be framed",
                        [window] { return window->isVisible() && outerOf(window) != window->geometry(); }));
    QRect last;
    ASSERT_TRUE(waitFor(nameOf(window) + " to stop moving", [&] {
        const QRect now = outerOf(window);
        const bool still = now == last;
        last = now;
        QTest::qWait(100);
        return still;
    }));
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
