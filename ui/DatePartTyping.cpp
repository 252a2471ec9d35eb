#include "DatePartTyping.h"

#include "Beep.h"
#include "DateTypingEvents.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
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

// Made before a call into the box; true afterwards while the typing under way then is still.
class DatePartTyping::Still {
public:
    explicit Still(DatePartTyping* owner) : m_owner(owner), m_serial(owner->m_typing ? owner->m_typing->serial : 0) {}

    explicit operator bool() const { return m_owner && m_owner->m_typing && m_owner->m_typing->serial == m_serial; }

private:
    QPointer<DatePartTyping> m_owner;
    quint64 m_serial;
};

DatePartTyping::DatePartTyping(QDateTimeEdit* box)
    : QObject(box), m_box(box), m_edit(box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
{
    box->installEventFilter(this);
    if (m_edit)
        m_edit->installEventFilter(this);
    // What is typed belongs to the date it was typed over: a date the box is given from elsewhere
    // (another record shown, the calendar, the window's own correction) ends it. The typing's own
    // stores are made with no typing under way.
    connect(box, &QDateTimeEdit::dateTimeChanged, this, &DatePartTyping::End);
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
        if (!event->spontaneous())
            Cancel();
        return false;
    // The calendar's button or the wheel take the value the box stores from there.
    case QEvent::MouseButtonPress:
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

bool DatePartTyping::ShortcutOverride(QKeyEvent* key)
{
    // A shortcut acts on the date the box stores: on the typed one, when it is one. Escape and the
    // undo keys take back what is typed first; only the next press is the window's.
    if (IsModifier(key->key()))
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
    TypedDate* typed = Typed();
    if (!typed)
        return false;
    // A click picks a part, as Tab does, for the digits typed next to replace: a caret put between
    // them would have the box take the next ones as a longer number.
    m_typing->stage = Stage::InPart;
    Select(typed->PartAt(m_edit->cursorPositionAt(mouse.position().toPoint())));
    return true;
}

bool DatePartTyping::KeyPress(const QKeyEvent& key)
{
    const QString text = key.text();
    const bool backTab = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (IsModifier(key.key()))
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
    if (m_typing && m_typing->date.Pending()) {
        // Back from another window, or kept after a refusal: the box shows what is typed again.
        if (HandOn(event))
            Show();
        return true;
    }
    End();
    return m_box->isRightToLeft() && EnterInReadingOrder(event);
}

bool DatePartTyping::FocusOut(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The typing goes on when the calendar, a menu or another window comes back; the box would
    // show the date it stores meanwhile, as if it had been given that one.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        if (!m_typing || !m_typing->date.Pending())
            return false;
        if (HandOn(event))
            Show();
        return true;
    }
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

bool DatePartTyping::EnterInReadingOrder(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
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

TypedDate* DatePartTyping::Typed()
{
    if (!m_typing) {
        std::optional<TypedDate> date = TypedDate::Of(*m_box);
        if (!date)
            return nullptr;
        const QString text = m_box->text();
        m_typing = Typing{std::move(*date), text, text, Stage::InPart, false, false, ++m_typings};
    }
    return &m_typing->date;
}

bool DatePartTyping::Holding() const
{
    return m_typing && (m_typing->refused || m_typing->date.Pending());
}

bool DatePartTyping::GivenAnotherDate() const
{
    // A date given the same value shows it again, over what was typed.
    return m_typing && (m_box->text() != m_typing->shown || m_box->dateTime() != m_typing->date.TypedOver());
}

void DatePartTyping::EndIfGivenAnotherDate()
{
    if (GivenAnotherDate())
        End();
}

void DatePartTyping::End()
{
    if (!m_typing)
        return;
    const int part = m_typing->date.Current();
    const bool refused = m_typing->refused;
    m_typing.reset();
    if (refused)
        m_box->setPalette(m_palette);
    // The box shows its own date again: what is typed next goes into the part the user was in.
    if (m_box->hasFocus())
        m_box->setSelectedSection(m_box->sectionAt(part));
}

void DatePartTyping::Select(int part)
{
    m_typing->date.Select(part);
    Show();
}

bool DatePartTyping::Finish()
{
    if (!m_typing || !m_typing->date.Pending()) {
        if (m_typing && m_box->text() == m_typing->shown)
            m_box->setCurrentSectionIndex(m_typing->date.Current());
        return true;
    }
    m_typing->whole = true;
    if (const std::optional<QDateTime> value = Storable()) {
        Store(*value);
        return true;
    }
    // What is typed next replaces the part, rather than making a longer number of it.
    m_typing->date.Select(m_typing->date.Current());
    const Still stands(this);
    Refuse();
    if (stands)
        Show();
    return false;
}

void DatePartTyping::FinishOrCancel()
{
    EndIfGivenAnotherDate();
    if (!m_typing || !m_typing->date.Pending())
        return;
    if (const std::optional<QDateTime> value = Storable())
        Store(*value);
    else
        Cancel();
}

bool DatePartTyping::Cancel()
{
    const bool holding = Holding();
    if (m_typing && m_typing->date.Pending() && m_box->text() == m_typing->shown)
        SetText(m_typing->stored);
    End();
    return holding;
}

void DatePartTyping::Evaluate()
{
    if (const std::optional<QDateTime> value = Storable())
        Store(*value);
    else
        Refuse();
}

void DatePartTyping::Store(const QDateTime& value)
{
    const Still stands(this);
    Unmark();
    if (!stands)
        return;
    // Shown as the box stored it, so that a value it holds already leaves the box as it shows it.
    SetText(m_typing->stored);
    // The box tells its window of the new date, which may set another, ask a question first or
    // close the window: the typing is held apart meanwhile, so that only a date set from there
    // ends it.
    Typing typing = std::move(*m_typing);
    m_typing.reset();
    const QPointer<DatePartTyping> alive(this);
    m_box->setDateTime(value);
    if (!alive || m_typing)
        return;
    m_typing = std::move(typing);
    if (m_box->dateTime() != value) {
        End();
        return;
    }
    m_typing->date.Stored(*m_box);
    m_typing->stored = m_typing->shown = m_box->text();
    // A date retyped after this one is held until it is whole again, as the first one was.
    m_typing->whole = false;
    m_box->setSelectedSection(m_box->sectionAt(m_typing->date.Current()));
}

bool DatePartTyping::HandOn(QEvent* event)
{
    // The box reads its text box whenever it is told of something, and would make a date of what
    // is typed: a day of one digit made whole and stored, as if the user had finished it.
    m_typing->shown = m_typing->stored;
    SetText(m_typing->stored);
    const Still stands(this);
    static_cast<QObject*>(m_box)->event(event);
    return static_cast<bool>(stands);
}

void DatePartTyping::Show()
{
    Typing& typing = *m_typing;
    if (!typing.date.Pending()) {
        // The box's own text and its own choice of part, which the keys left to it act on.
        if (m_box->text() != typing.stored)
            SetText(typing.stored);
        typing.shown = m_box->text();
        m_box->setSelectedSection(m_box->sectionAt(typing.date.Current()));
        return;
    }
    SetText(typing.date.Text());
    typing.shown = m_box->text();
    const auto [start, length] = typing.date.Span(typing.date.Current());
    // The box reads its text again whenever its selection moves, and would remember a day it read
    // there (a 31 typed into April) to put into the next month it shows.
    const QSignalBlocker blocker(m_edit);
    m_edit->setSelection(start, length);
}

void DatePartTyping::SetText(const QString& text)
{
    // Neither the box's check, which would make the nearest date of it, nor the box's handlers of a
    // change may see what the typing shows.
    const QSignalBlocker blocker(m_edit);
    const QValidator* check = m_edit->validator();
    m_edit->setValidator(nullptr);
    m_edit->setText(text);
    m_edit->setValidator(check);
}

void DatePartTyping::Refuse()
{
    const bool marked = std::exchange(m_typing->refused, true);
    if (!marked) {
        m_palette = m_box->palette();
        QPalette refused = m_palette;
        refused.setColor(QPalette::Base, QColor(255, 192, 192));
        m_box->setPalette(refused);
    }
    Beep::Sound();
}

void DatePartTyping::Unmark()
{
    if (m_typing && std::exchange(m_typing->refused, false))
        m_box->setPalette(m_palette);
}

std::optional<QDateTime> DatePartTyping::Storable() const
{
    const std::optional<QDateTime> value = m_typing->date.Value();
    if (!value || *value < m_box->minimumDateTime() || *value > m_box->maximumDateTime())
        return std::nullopt;
    return value;
}
