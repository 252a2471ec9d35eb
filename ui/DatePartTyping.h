#pragma once

#include "TypedDate.h"

#include <QObject>
#include <QPalette>
#include <QString>
#include <optional>

class QDateTimeEdit;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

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
// in the same order in every language.
class DatePartTyping : public QObject {
    Q_OBJECT

public:
    // Watches the box's keys, focus and clicks for the life of the box.
    explicit DatePartTyping(QDateTimeEdit* box);

    // Stores the typed date when it is one, else puts back what the box stores: for a window about
    // to read the box while the user is still in it.
    void FinishOrCancel();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click outside the box while it holds typing: stores the typed date first, or refuses the
    // click when it is no date.
    bool ClickElsewhere(QObject* watched, QEvent* event);

private:
    bool BoxEvent(QEvent* event);
    bool EditMouse(const QMouseEvent& mouse);
    bool KeyPress(const QKeyEvent& key);
    bool FocusIn(QFocusEvent* event);
    bool FocusOut(QFocusEvent* event);
    bool EnterInReadingOrder(QFocusEvent* event);
    bool Tab(bool forward);
    bool Separator();
    bool TypeCharacter(QChar character);
    bool TakeBack();
    bool MoveOnScreen(bool toTheRight);

    // The typing under way, begun from what the box shows when there is none; nothing for a box
    // whose text cannot be read part by part, which is left to type as it does by itself.
    TypedDate* Typing();
    void Select(int part);
    // Stores the typed date when it is one and says whether it is; a typed date that is not is
    // marked.
    bool Finish();
    // Puts back what the box stores; says whether anything was typed or refused to take back.
    bool Cancel();
    void Evaluate();
    void Store(const QDateTime& value);
    void Show();
    void SetText(const QString& text);
    void Mark(bool refused);
    void Forget();
    // Whether the box holds typing it does not store, or a refused date.
    bool Holding() const;
    // Drops the typing when the box was given a date since it began or was stored.
    void DropIfGivenAnotherDate();
    void Drop();
    bool InRange(const QDateTime& value) const;

    QDateTimeEdit* m_box;
    QLineEdit* m_edit;
    std::optional<TypedDate> m_typed;
    // The box's text when the typing began or the box last stored what was typed.
    QString m_stored;
    // The box is storing the typed date: the change it reports is the typing's own.
    bool m_storing = false;
    // The text last shown: another text means the box showed a value set since.
    QString m_shown;
    // A part became whole and the box moved on by itself: the Tab or separator the user types
    // next was meant for the part already left.
    bool m_movedOn = false;
    // The last part is whole: nothing more goes in until the user moves to a part.
    bool m_full = false;
    // The date typed since the box last stored one was whole once: every part completed since is
    // checked with the others, so that a refused date is stored as soon as it is mended.
    bool m_whole = false;
    bool m_marked = false;
    QPalette m_palette;
};
