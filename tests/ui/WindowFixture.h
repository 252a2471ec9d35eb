#pragma once

#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "ScopedDefaultLocale.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QWidget>

// A fresh program folder and one active window on which a test places the widgets it drives, so
// that focus changes and key presses reach them as they do for a user.
class WindowFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        window.resize(600, 400);
        elsewhere = place(new QLineEdit(&window));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // No control of the test holds the focus before the test gives it.
        elsewhere->setFocus(Qt::OtherFocusReason);
    }

    // Shows a widget made on the window.
    template <class Widget>
    Widget* place(Widget* widget)
    {
        widget->show();
        return widget;
    }

    // Puts the focus into a box (or the control holding it) for a reason on which the box itself
    // selects nothing, so that what is selected is the control's doing.
    static void enter(QWidget* box)
    {
        box->setFocus(Qt::OtherFocusReason);
    }

    // Leaves the box that has the focus by tabbing on to another control of the window.
    void leave() { elsewhere->setFocus(Qt::TabFocusReason); }

    QWidget window;
    QLineEdit* elsewhere = nullptr;
};
