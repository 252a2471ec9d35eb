#include "DatePartTyping.h"

#include "DatePicker.h"
#include "DateTypingEvents.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <utility>

namespace {

using namespace DateTypingEvents;

// Hands the application's clicks to the box's typing, which watches the box's own events apart.
class ClickWatch : public QObject {
public:
    explicit ClickWatch(DatePartTyping* typing) : QObject(typing), m_typing(typing) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return m_typing->ClickElsewhere(watched, event); }

private:
    DatePartTyping* m_typing;
};

}

DatePartTyping::DatePartTyping(QDateTimeEdit* box) : DateTyping(box)
{
    box->installEventFilter(this);
    if (m_edit)
        m_edit->installEventFilter(this);
    // A click on a button that takes no focus (a toolbar's) would act on the date the box stores.
    qApp->installEventFilter(new ClickWatch(this));
}

bool DatePartTyping::eventFilter(QObject* watched, QEvent* event)
{
    // A box being destroyed is a plain widget by now, its text box's checks gone with it.
    if (!m_box->metaObject()->inherits(&QDateTimeEdit::staticMetaObject))
        return false;
    if ((watched == m_box || watched == m_edit) && IsUsersTurn(event->type()))
        EndIfGivenAnotherDate();
    if (watched == m_box)
        return BoxEvent(event);
    // Closed without a choice, the calendar gives the box the date it opened on again, which would
    // end the typing as any date given does.
    if (watched == m_calendar && event->type() == QEvent::Hide)
        return KeepOver(event, watched);
    if (watched != m_edit)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return EditMouse(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool DatePartTyping::ClickElsewhere(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !watched->isWidgetType()
        || !m_typing || !m_box->metaObject()->inherits(&QDateTimeEdit::staticMetaObject))
        return false;
    EndIfGivenAnotherDate();
    if (!m_typing || !m_typing->date.Pending())
        return false;
    // A click in another window leaves the typing to go on when the user comes back.
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget == m_box || m_box->isAncestorOf(widget) || widget->window() != m_box->window())
        return false;
    if (Finish())
        return false;
    SwallowClick(true);
    return true;
}

bool DatePartTyping::BoxEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        return ShortcutOverride(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        return FocusIn(static_cast<QFocusEvent*>(event));
    case QEvent::FocusOut:
        return FocusOut(static_cast<QFocusEvent*>(event));
    // A window closed or hidden by the program drops what is typed in it, as its Close button does;
    // one the window system hides (minimised) keeps it, as for any other window the user goes to.
    case QEvent::Hide:
        if (!event->spontaneous()) {
            Cancel();
            return false;
        }
        return KeepOver(event);
    // Shown again after a minimise, the box would show the date it stores over what is typed.
    case QEvent::Show:
        return KeepOver(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_box->calendarPopup())
            return CalendarBoxPress(event);
        [[fallthrough]];
    // Another button or the wheel take the value the box stores from there.
    case QEvent::Wheel: {
        const Still stands(this);
        FinishOrCancel();
        if (stands)
            End();
        return false;
    }
    default:
        return false;
    }
}

bool DatePartTyping::CalendarBoxPress(QEvent* event)
{
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // The calendar opens on the date the box stores; closed without a choice, it leaves the typing
    // as it was, and a day chosen there is the box's new date.
    if (DatePicker::CalendarButton(*m_box).contains(at)) {
        if (!m_calendar && m_box->calendarWidget()) {
            m_calendar = m_box->calendarWidget()->window();
            m_calendar->installEventFilter(this);
        }
        return KeepOver(event);
    }
    // The box's edges hold the arrows of a box without a calendar, hidden here: a click there picks
    // the part beside it, as a click on its text does, and never steps the date.
    PickPartAt(m_edit->mapFrom(m_box, at).x());
    return true;
}

bool DatePartTyping::ShortcutOverride(QKeyEvent* key)
{
    // A shortcut acts on the date the box stores: on the typed one, when it is one. Escape and the
    // undo keys take back what is typed first; only the next press is the window's.
    if (IsModifier(*key))
        return false;
    const bool commanding = IsCommand(key->modifiers());
    const bool takesBack = (key->matches(QKeySequence::Undo) || (key->key() == Qt::Key_Escape && !commanding)) && Holding();
    if (takesBack || (commanding && !Finish())) {
        key->accept();
        return true;
    }
    return false;
}

bool DatePartTyping::EditMouse(const QMouseEvent& mouse)
{
    if (mouse.button() != Qt::LeftButton && !(mouse.buttons() & Qt::LeftButton))
        return false;
    if (mouse.type() != QEvent::MouseButtonPress && mouse.type() != QEvent::MouseButtonDblClick)
        return true;
    return PickPartAt(mouse.position().toPoint().x());
}

bool DatePartTyping::PickPartAt(int x)
{
    TypedDate* typed = Typed();
    if (!typed)
        return false;
    // A click picks a part, as Tab does, for the digits typed next to replace: a caret put between
    // them would have the box take the next ones as a longer number.
    m_typing->stage = Stage::InPart;
    Select(typed->PartAt(m_edit->cursorPositionAt(QPoint(x, m_edit->height() / 2))));
    return true;
}

bool DatePartTyping::KeyPress(const QKeyEvent& key)
{
    const QString text = key.text();
    const bool backTab = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (IsModifier(key))
        return false;
    if (key.matches(QKeySequence::Undo) && Holding())
        return Cancel();
    if (IsCommand(key.modifiers())) {
        // Its shortcut override refused the date just before, with a beep of its own.
        if (m_typing && m_typing->refused)
            return true;
        return !Finish();
    }
    if (key.key() == Qt::Key_Tab || backTab)
        return Tab(!backTab);
    if (IsSeparator(text))
        return Separator();
    if (!text.isEmpty() && text.at(0).isLetterOrNumber())
        return TypeCharacters(text);
    switch (key.key()) {
    case Qt::Key_Backspace:
        return TakeBack();
    // Erasing a part would leave the box to make some date of the rest.
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return MoveOnScreen(key.key() == Qt::Key_Right);
    case Qt::Key_Home:
    case Qt::Key_End:
        return SelectEdge(key.key() == Qt::Key_Home);
    // Escape takes back a date half typed or refused, and only that: the next one acts for the
    // window.
    case Qt::Key_Escape:
        return Cancel();
    default:
        // Every other key (Enter, the arrows up and down, the calendar's keys) acts on the date
        // the box stores: on the typed one, when it is one.
        return !Finish();
    }
}

bool DatePartTyping::FocusIn(QFocusEvent* event)
{
    // Back from another window, or kept after a refusal: the box shows what is typed again.
    if (KeepOver(event))
        return true;
    End();
    const bool first = !std::exchange(m_hadFocus, true);
    return m_box->isRightToLeft() && EnterInReadingOrder(event, first);
}

bool DatePartTyping::KeepOver(QEvent* event, QObject* receiver)
{
    if (!m_typing || !m_typing->date.Pending())
        return false;
    if (HandOn(event, receiver))
        Show();
    return true;
}

bool DatePartTyping::FocusOut(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The typing goes on when the calendar, a menu or another window comes back; the box would
    // show the date it stores meanwhile, as if it had been given that one.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return KeepOver(event);
    const bool keeps = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    const Still stands(this);
    if (!keeps) {
        FinishOrCancel();
    } else if (!Finish()) {
        if (reason == Qt::MouseFocusReason)
            SwallowClick(false);
        m_box->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (stands)
        End();
    return false;
}

bool DatePartTyping::EnterInReadingOrder(QFocusEvent* event, bool first)
{
    // A click picks its own part, and a box the user comes back to keeps the part it had. Every
    // other entry (Tab, a shortcut, a page or a window that opens on the box) picks a part at the
    // date's edge.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason
        || (reason == Qt::ActiveWindowFocusReason && !first))
        return false;
    // The box takes the focus as ever, picking the part at the end of the date; the part at the
    // other end is picked after it.
    const QPointer<QDateTimeEdit> box(m_box);
    static_cast<QObject*>(m_box)->event(event);
    if (box)
        box->setSelectedSection(box->sectionAt(reason == Qt::BacktabFocusReason ? box->sectionCount() - 1 : 0));
    return true;
}

bool DatePartTyping::Tab(bool forward)
{
    TypedDate* typed = Typed();
    if (!typed)
        return false;
    const Stage stage = std::exchange(m_typing->stage, Stage::InPart);
    if (forward && stage == Stage::MovedOn)
        return true;
    const int next = typed->Current() + (forward ? 1 : -1);
    if (next >= 0 && next < typed->Count()) {
        Select(next);
        return true;
    }
    if (!Finish())
        return true;
    // From the part that is its edge in that direction, the box passes the focus on by itself; a
    // right-to-left box takes its first part for that edge going forward.
    const bool toLast = forward != m_box->isRightToLeft();
    m_box->setCurrentSectionIndex(toLast ? m_box->sectionCount() - 1 : 0);
    return false;
}

bool DatePartTyping::Separator()
{
    TypedDate* typed = Typed();
    if (!typed)
        return true;
    // The separator moves on to the next part, and never out of the box.
    if (m_typing->stage == Stage::MovedOn)
        m_typing->stage = Stage::InPart;
    else if (typed->Current() + 1 < typed->Count())
        Select(typed->Current() + 1);
    return true;
}

bool DatePartTyping::TypeCharacters(const QString& text)
{
    if (!Typed())
        return false;
    const Still typing(this);
    for (const QChar character : text) {
        // A character stored the date, and the window gave the box another: the rest is not its.
        if (!typing)
            break;
        TypeCharacter(character);
    }
    return true;
}

void DatePartTyping::TypeCharacter(QChar character)
{
    Typing& typing = *m_typing;
    TypedDate& typed = typing.date;
    if (typing.stage != Stage::InPart && typed.Continues(character))
        return;
    if (typing.stage == Stage::Full)
        return;
    const int part = typed.Current();
    const TypedDate::Outcome outcome = typed.Type(character);
    if (outcome == TypedDate::Outcome::Refused)
        return;
    typing.stage = Stage::InPart;
    if (outcome == TypedDate::Outcome::Completed) {
        const bool last = part == typed.Count() - 1;
        typing.stage = last ? Stage::Full : Stage::MovedOn;
        typing.whole = typing.whole || last;
    }
    const bool evaluate = outcome == TypedDate::Outcome::Completed && typing.whole;
    const Still stands(this);
    Unmark();
    if (stands)
        Show();
    if (stands && evaluate)
        Evaluate();
}

bool DatePartTyping::TakeBack()
{
    TypedDate* typed = Typed();
    if (!typed)
        return false;
    if (typed->TakeBack()) {
        m_typing->stage = Stage::InPart;
        const Still stands(this);
        Unmark();
        if (stands)
            Show();
    }
    return true;
}

bool DatePartTyping::MoveOnScreen(bool toTheRight)
{
    TypedDate* typed = Typed();
    if (!typed)
        return false;
    m_typing->stage = Stage::InPart;
    // The parts run from the start of the date as it reads: leftwards in a right-to-left box.
    const int next = typed->Current() + (toTheRight != m_box->isRightToLeft() ? 1 : -1);
    if (next >= 0 && next < typed->Count())
        Select(next);
    return true;
}

bool DatePartTyping::SelectEdge(bool first)
{
    TypedDate* typed = Typed();
    if (!typed)
        return false;
    m_typing->stage = Stage::InPart;
    Select(first ? 0 : typed->Count() - 1);
    return true;
}

bool DatePartTyping::HandOn(QEvent* event, QObject* receiver)
{
    // The box reads its text box whenever it is told of something, and would make a date of what
    // is typed: a day of one digit made whole and stored, as if the user had finished it.
    m_typing->shown = m_typing->stored;
    SetText(m_typing->stored);
    const Still stands(this);
    (receiver ? receiver : static_cast<QObject*>(m_box))->event(event);
    return static_cast<bool>(stands);
}
