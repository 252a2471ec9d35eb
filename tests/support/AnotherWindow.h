#pragma once

#include <QApplication>
#include <QMenu>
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

// A context menu opens over the control that has the focus and closes again without a choice, as a
// right-click and Escape do; `meanwhile` looks at the window while the menu is open.
inline void VisitAContextMenu(QWidget* control, const std::function<void()>& meanwhile = {})
{
    QMenu menu(control->window());
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(control->mapToGlobal(QPoint(0, control->height())));
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    // The menu is on the screen a while before it closes, and the window has taken its focus back
    // before the user types on.
    QApplication::processEvents();
    if (meanwhile)
        meanwhile();
    menu.close();
    QApplication::processEvents();
}
