#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// The user goes to another window, as with Alt+Tab or a click on another program's window, looks
// at the window left behind (what `meanwhile` checks), and comes back to it.
inline void VisitAnotherWindow(QWidget* window, const std::function<void()>& meanwhile = {})
{
    {
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        if (meanwhile)
            meanwhile();
    }
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}
