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
//
// Every call into the box (an event handed on, a setter, its text box) may end the typing: the box
// tells its window of a date, whose handlers may show another record or close the window. So the
// typing is one state with one way to end it, and nothing reads it after such a call without
// making sure that it still stands.
class DatePartTyping : public QObject {
    Q_OBJECT

public:
    // Watches the box's keys, focus and clicks for the life of the box.
    explicit DatePartTyping(QDateTimeEdit* box);

    // Stores the typed date when it is one, else puts back what the box stores: for a window about
    // to read the box while the user is still in it. A typing begun on a date the box was given
    // again since is dropped, as at the user's next key.
    void FinishOrCancel();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click outside the box while it holds typing: stores the typed date first, or refuses the
    // click when it is no date.
    bool ClickElsewhere(QObject* watched, QEvent* event);

private:
    // How far the typing has come past its current part.
    enum class Stage {
        InPart,
        // A part became whole and the box moved on by itself: the Tab or separator the user types
        // next was meant for the part already left.
        MovedOn,
        // The last part is whole: nothing more goes in until the user moves to a part.
        Full,
    };

    // What is typed over one date of the box, from its first key until it ends.
    struct Typing {
        TypedDate date;
        // The box's text when the typing began or the box last stored what was typed.
        QString stored;
        // The text last shown: another text means the box showed a value set since.
        QString shown;
        Stage stage = Stage::InPart;
        // The date typed since the box last stored one was whole once: every part completed since
        // is checked with the others, so that a refused date is stored as soon as it is mended.
        bool whole = false;
        // The date is marked as one that does not exist.
        bool refused = false;
        // Tells this typing from any begun after it.
        quint64 serial = 0;
    };

    // Whether the typing under way when it was made still stands, after calls that may end it or
    // the box itself.
    class Still;

    bool BoxEvent(QEvent* event);
    bool ShortcutOverride(QKeyEvent* key);
    bool EditMouse(const QMouseEvent& mouse);
    bool KeyPress(const QKeyEvent& key);
    bool FocusIn(QFocusEvent* event);
    bool FocusOut(QFocusEvent* event);
    bool EnterInReadingOrder(QFocusEvent* event);
    bool Tab(bool forward);
    bool Separator();
    bool TypeCharacters(const QString& text);
    // Types into the typing under way.
    void TypeCharacter(QChar character);
    bool TakeBack();
    bool MoveOnScreen(bool toTheRight);
    bool SelectEdge(bool first);

    // The typing under way, begun from what the box shows when there is none; nothing for a box
    // whose text cannot be read part by part, which is left to type as it does by itself.
    TypedDate* Typed();
    void Select(int part);
    // Stores the typed date when it is one and says whether it is; a typed date that is not is
    // marked.
    bool Finish();
    // Puts back what the box stores; says whether anything was typed or refused to take back.
    bool Cancel();
    void Evaluate();
    void Store(const QDateTime& value);
    // Hands the box one of its own events with its own text in view, and says whether the typing
    // still stands after it.
    bool HandOn(QEvent* event);
    void Show();
    void SetText(const QString& text);
    void Refuse();
    void Unmark();
    // Whether the box holds typing it does not store, or a refused date.
    bool Holding() const;
    // The box was given a date since the typing began or was stored: the typing is over.
    bool GivenAnotherDate() const;
    void EndIfGivenAnotherDate();
    // The one way the typing ends; what is typed next goes into the part the user was in.
    void End();
    // The date the typing makes when it is one the box can hold.
    std::optional<QDateTime> Storable() const;

    QDateTimeEdit* m_box;
    QLineEdit* m_edit;
    std::optional<Typing> m_typing;
    quint64 m_typings = 0;
    // The box's own palette, put back when a refused date is no longer marked.
    QPalette m_palette;
};
