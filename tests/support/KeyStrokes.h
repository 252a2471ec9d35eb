#pragma once

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Keys a user presses, each reaching the control that holds the focus when it arrives.
namespace KeyStrokes {

inline const QString Tab = QStringLiteral("<Tab>");
inline const QString ShiftTab = QStringLiteral("<Shift+Tab>");
inline const QString Backspace = QStringLiteral("<Backspace>");
inline const QString Escape = QStringLiteral("<Escape>");

// A click between the first two characters of a part of the date or time box that holds the
// focus (0 the day, or hour, of a date or time as the box reads), where a user clicking on a
// number puts the pointer.
inline QString ClickPart(int part)
{
    return QStringLiteral("<Click %1>").arg(part);
}

// A click on the right half of the last character of a part, just past its middle.
inline QString ClickPartEnd(int part)
{
    return QStringLiteral("<ClickEnd %1>").arg(part);
}

inline void ClickInPart(QWidget* focused, int part, bool atEnd = false)
{
    QDateTimeEdit* box = nullptr;
    for (QWidget* widget = focused; widget && !box; widget = widget->parentWidget())
        box = qobject_cast<QDateTimeEdit*>(widget);
    ASSERT_NE(box, nullptr) << "no date box has the focus for the click";
    auto* edit = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    // The parts are the runs of letters and digits the box shows, whatever it shows in them.
    const QString text = edit->text();
    int at = -1;
    for (int index = 0, run = 0; index < text.size(); ++index) {
        const bool inPart = text.at(index).isLetterOrNumber();
        const bool starts = inPart && (index == 0 || !text.at(index - 1).isLetterOrNumber());
        if (starts && run++ == part) {
            at = index;
            break;
        }
    }
    ASSERT_GE(at, 0) << "the box shows no part " << part << " in " << qPrintable(text);
    int end = at;
    while (end < text.size() && text.at(end).isLetterOrNumber())
        ++end;
    // Digits are laid from the left in every direction: the caret after the last one takes over
    // from the one before it at the digit's middle, and a point just past that lies on its right half.
    const int before = atEnd ? end - 1 : at;
    const int wanted = before + 1;
    for (int x = 1; x < edit->width(); ++x) {
        const QPoint point(x, edit->height() / 2);
        if (edit->cursorPositionAt(point) != wanted)
            continue;
        if (!atEnd) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, point);
            return;
        }
        if (edit->cursorPositionAt(point - QPoint(1, 0)) == before) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, point + QPoint(1, 0));
            return;
        }
    }
    FAIL() << "no point of the box lies inside part " << part << " of " << qPrintable(text);
}

// Tab, ShiftTab, Backspace and Escape press those keys, ClickPart and ClickPartEnd click; any other step is typed character by character, the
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
        if (step == Backspace || step == Escape) {
            QTest::keyClick(focused, step == Backspace ? Qt::Key_Backspace : Qt::Key_Escape);
            continue;
        }
        if (step.startsWith(QStringLiteral("<Click "))) {
            ClickInPart(focused, step.mid(7).chopped(1).toInt());
            continue;
        }
        if (step.startsWith(QStringLiteral("<ClickEnd "))) {
            ClickInPart(focused, step.mid(10).chopped(1).toInt(), true);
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
