#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Keys a user presses, each reaching the control that holds the focus when it arrives.
namespace KeyStrokes {

inline const QString Tab = QStringLiteral("<Tab>");
inline const QString ShiftTab = QStringLiteral("<Shift+Tab>");

// Tab and ShiftTab press those keys; any other step is typed character by character, the
// characters beyond ASCII as the text of a key, as a keyboard of their script sends them.
inline void Press(const QStringList& steps)
{
    for (const QString& step : steps) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus for " << qPrintable(step);
        if (step == Tab) {
            QTest::keyClick(focused, Qt::Key_Tab);
            continue;
        }
        if (step == ShiftTab) {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            continue;
        }
        for (const QChar character : step) {
            focused = QApplication::focusWidget();
            if (character.unicode() < 0x80)
                QTest::keyClick(focused, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
}

}
