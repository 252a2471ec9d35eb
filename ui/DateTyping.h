#pragma once

#include "TypedDate.h"

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <optional>

class QDateTimeEdit;
class QLineEdit;

// What is typed over one date of a date or time box, from its first key until it ends, and what the
// box shows of it. Every call into the box (a setter, its text box) may end the typing: the box
// tells its window of a date, whose handlers may show another record or close the window. So the
// typing is one state with one way to end it, and nothing reads it after such a call without
// making sure that it still stands.
class DateTyping : public QObject {
    Q_OBJECT

public:
    // Stores the typed date when it is one, else puts back what the box stores: for a window about
    // to read the box while the user is still in it. A typing begun on a date the box was given
    // again since is dropped, as at the user's next key.
    void FinishOrCancel();

protected:
    explicit DateTyping(QDateTimeEdit* box);

    // How far the typing has come past its current part.
    enum class Stage {
        InPart,
        // A part became whole and the box moved on by itself: the Tab or separator the user types
        // next was meant for the part already left.
        MovedOn,
        // The last part is whole: nothing more goes in until the user moves to a part.
        Full,
    };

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

    // The typing under way, begun from what the box shows when there is none; nothing for a box
    // whose text cannot be read part by part, which is left to type as it does by itself.
    TypedDate* Typed();
    void Select(int part);
    // Stores the typed date when it is one and says whether it is; a typed date that is not is
    // marked.
    bool Finish();
    // Puts back what the box stores; says whether anything was typed or refused to take back.
    bool Cancel();
    // Stores a date made whole, or marks it when it is none.
    void Evaluate();
    void Show();
    void SetText(const QString& text);
    void Unmark();
    // Whether the box holds typing it does not store, or a refused date.
    bool Holding() const;
    void EndIfGivenAnotherDate();
    // The one way the typing ends; what is typed next goes into the part the user was in.
    void End();

    QDateTimeEdit* m_box;
    QLineEdit* m_edit;
    std::optional<Typing> m_typing;

private:
    void Store(const QDateTime& value);
    // Gives the box the date with the typing held apart: the box tells its window of the date,
    // which may set another, ask a question first or close the window, and only a date set from
    // there ends the typing. Says whether the typing is back.
    bool GiveWithTypingHeldApart(const QDateTime& value);
    void Refuse();
    // The box was given a date since the typing began or was stored: the typing is over.
    bool GivenAnotherDate() const;
    // The date the typing makes when it is one the box can hold.
    std::optional<QDateTime> Storable() const;

    quint64 m_typings = 0;
    // The box's own palette, put back when a refused date is no longer marked.
    QPalette m_palette;
};

// Made before a call into the box; true afterwards while the typing under way then is still.
class DateTyping::Still {
public:
    explicit Still(DateTyping* owner);
    explicit operator bool() const;

private:
    QPointer<DateTyping> m_owner;
    quint64 m_serial;
};
