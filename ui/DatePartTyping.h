#pragma once

#include "DateTyping.h"

#include <QPointer>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Owns what is typed into a date or time box until it makes a whole date: the box itself would
// check every digit against the date it still shows, cutting a 31 typed while it shows February
// and letting every later key land a part further on. Here a part takes what a part of its kind
// can hold, Tab or the separator the box shows moves on to the next part (and is taken as done
// when the part was whole and the box moved on by itself), a click selects the part under it,
// Backspace takes back the last character typed wherever it went, digits of any script count, and
// the box stores the date once its last part is typed or it is left. A date that does not exist
// once whole is never turned into another: the box is marked, beeps and keeps the focus until it
// is mended, or Escape puts back what the box stores. A right-to-left box steps through its parts,
// and is entered, from the start of the date as it reads, so that day, month and year are typed
// in the same order in every language. This is how the box's keys, clicks and focus reach the
// typing.
class DatePartTyping : public DateTyping {
    Q_OBJECT

public:
    // Watches the box's keys, focus and clicks for the life of the box.
    explicit DatePartTyping(QDateTimeEdit* box);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click outside the box while it holds typing: stores the typed date first, or refuses the
    // click when it is no date.
    bool ClickElsewhere(QObject* watched, QEvent* event);

private:
    bool BoxEvent(QEvent* event);
    // A press of the left button on a box with a calendar, outside its text box.
    bool CalendarBoxPress(QEvent* event);
    bool ShortcutOverride(QKeyEvent* key);
    bool EditMouse(const QMouseEvent& mouse);
    // Picks the part of the date under the point `x` of the box's text box; false for a box whose
    // text cannot be read part by part.
    bool PickPartAt(int x);
    bool KeyPress(const QKeyEvent& key);
    bool FocusIn(QFocusEvent* event);
    bool FocusOut(QFocusEvent* event);
    // Hands the box (or its calendar) one of its events that would show the date it stores over
    // what is typed (the user away and back, the window minimised and restored, the calendar closed),
    // and shows the typing again.
    bool KeepOver(QEvent* event, QObject* receiver = nullptr);
    // Enters a right-to-left box at the start of the date as it reads; `first` when the box never
    // had the focus before.
    bool EnterInReadingOrder(QFocusEvent* event, bool first);
    bool Tab(bool forward);
    bool Separator();
    bool TypeCharacters(const QString& text);
    // Types into the typing under way.
    void TypeCharacter(QChar character);
    bool TakeBack();
    bool MoveOnScreen(bool toTheRight);
    bool SelectEdge(bool first);

    // Hands the box (or the receiver given) one of its own events with the box's own text in view,
    // and says whether the typing still stands after it.
    bool HandOn(QEvent* event, QObject* receiver = nullptr);

    // The calendar's window, watched once the user first opens it.
    QPointer<QWidget> m_calendar;
    bool m_hadFocus = false;
};
