#include "DatePartTyping.h"

#include "Beep.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace {

bool IsSeparator(const QString& text)
{
    return text.size() == 1 && text.at(0).isPrint() && !text.at(0).isLetterOrNumber();
}

// The click that would have taken the focus from a box holding a date that does not exist: its
// press and release reach nothing, so that a Save under the pointer does not store the date the
// box still holds. It is the press being delivered right now, so the watch ends with this turn of
// the event loop when no press comes.
class SwallowedClick : public QObject {
public:
    // From the press about to be delivered, or from the one being delivered now.
    static void Start(bool pressTaken) { qApp->installEventFilter(new SwallowedClick(pressTaken)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_pressed = true;
            return true;
        case QEvent::MouseMove:
            return m_pressed;
        case QEvent::MouseButtonRelease:
            if (m_pressed && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                deleteLater();
            return m_pressed;
        default:
            return false;
        }
    }

private:
    explicit SwallowedClick(bool pressTaken) : m_pressed(pressTaken)
    {
        QMetaObject::invokeMethod(
            this, [this] { if (!m_pressed) delete this; }, Qt::QueuedConnection);
    }

    bool m_pressed;
};

// The events through which the user goes on with the box (and not those the box sends itself while
// its text is being changed).
bool IsUsersTurn(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Hands the application's clicks to the box's typing, which watches the box's own events apart.
class ClickWatch : public QObject {
public:
    explicit ClickWatch(DatePartTyping* typing) : QObject(typing), m_typing(typing) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return m_typing->ClickElsewhere(watched, event); }

private:
    DatePartTyping* m_typing;
};

}

DatePartTyping::DatePartTyping(QDateTimeEdit* box)
    : QObject(box), m_box(box), m_edit(box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
{
    box->installEventFilter(this);
    if (m_edit)
        m_edit->installEventFilter(this);
    // What is typed belongs to the date it was typed over: a date the box is given from elsewhere
    // (another record shown, the calendar, the window's own correction) ends it.
    connect(box, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_storing)
            Drop();
    });
    // A click on a button that takes no focus (a toolbar's) would act on the date the box stores.
    qApp->installEventFilter(new ClickWatch(this));
}

bool DatePartTyping::eventFilter(QObject* watched, QEvent* event)
{
    // A box being destroyed is a plain widget by now, its text box's checks gone with it.
    if (!m_box->metaObject()->inherits(&QDateTimeEdit::staticMetaObject))
        return false;
    if ((watched == m_box || watched == m_edit) && IsUsersTurn(event->type()))
        DropIfGivenAnotherDate();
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
        || !m_typed || !m_box->metaObject()->inherits(&QDateTimeEdit::staticMetaObject))
        return false;
    DropIfGivenAnotherDate();
    if (!m_typed || !m_typed->Pending())
        return false;
    // A click in another window leaves the typing to go on when the user comes back.
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget == m_box || m_box->isAncestorOf(widget) || widget->window() != m_box->window())
        return false;
    if (Finish())
        return false;
    SwallowedClick::Start(true);
    return true;
}

bool DatePartTyping::BoxEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(*static_cast<QKeyEvent*>(event));
    // A shortcut acts on the date the box stores: on the typed one, when it is one.
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool commanding = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Escape takes back what is typed first; only the next one is the window's.
        const bool takesBack = key->key() == Qt::Key_Escape && !commanding && Holding();
        if (takesBack || (commanding && !Finish())) {
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        return FocusIn(static_cast<QFocusEvent*>(event));
    case QEvent::FocusOut:
        return FocusOut(static_cast<QFocusEvent*>(event));
    // The calendar's button or the wheel take the value the box stores from there.
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        FinishOrCancel();
        Forget();
        return false;
    default:
        return false;
    }
}

bool DatePartTyping::EditMouse(const QMouseEvent& mouse)
{
    if (mouse.button() != Qt::LeftButton && !(mouse.buttons() & Qt::LeftButton))
        return false;
    if (mouse.type() != QEvent::MouseButtonPress && mouse.type() != QEvent::MouseButtonDblClick)
        return true;
    TypedDate* typed = Typing();
    if (!typed)
        return false;
    // A click picks a part, as Tab does, for the digits typed next to replace: a caret put between
    // them would have the box take the next ones as a longer number.
    m_movedOn = false;
    m_full = false;
    Select(typed->PartAt(m_edit->cursorPositionAt(mouse.position().toPoint())));
    return true;
}

bool DatePartTyping::KeyPress(const QKeyEvent& key)
{
    const QString text = key.text();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool commanding = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool backTab = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (!commanding && (key.key() == Qt::Key_Tab || backTab))
        return Tab(!backTab);
    if (!commanding && IsSeparator(text))
        return Separator();
    if (!commanding && !text.isEmpty() && text.at(0).isLetterOrNumber()) {
        bool taken = true;
        for (const QChar character : text)
            taken = TypeCharacter(character) && taken;
        return taken;
    }
    if (!commanding) {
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
            if (TypedDate* typed = Typing()) {
                m_movedOn = false;
                m_full = false;
                Select(key.key() == Qt::Key_Home ? 0 : typed->Count() - 1);
                return true;
            }
            return false;
        // Escape takes back a date half typed or refused, and only that: the next one acts for the
        // window.
        case Qt::Key_Escape:
            return Cancel();
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return false;
        default:
            break;
        }
    }
    // Every other key (Enter, the arrows up and down, the calendar's keys) acts on the date the box
    // stores: on the typed one, when it is one.
    return !Finish();
}

bool DatePartTyping::FocusIn(QFocusEvent* event)
{
    if (m_typed && m_typed->Pending()) {
        // Back from another window, or kept after a refusal: the box shows what is typed again.
        static_cast<QObject*>(m_box)->event(event);
        Show();
        return true;
    }
    Forget();
    Mark(false);
    return m_box->isRightToLeft() && EnterInReadingOrder(event);
}

bool DatePartTyping::FocusOut(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The typing goes on when the calendar, a menu or another window comes back; the box would
    // show the date it stores meanwhile, as if it had been given that one.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        if (!m_typed || !m_typed->Pending())
            return false;
        static_cast<QObject*>(m_box)->event(event);
        Show();
        return true;
    }
    const bool keeps = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (!keeps) {
        FinishOrCancel();
    } else if (!Finish()) {
        if (reason == Qt::MouseFocusReason)
            SwallowedClick::Start(false);
        m_box->setFocus(Qt::OtherFocusReason);
        return true;
    }
    Forget();
    return false;
}

bool DatePartTyping::EnterInReadingOrder(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    // The box takes the focus as ever, picking the part at the end of the date; the part at the
    // other end is picked after it.
    static_cast<QObject*>(m_box)->event(event);
    m_box->setSelectedSection(m_box->sectionAt(reason == Qt::BacktabFocusReason ? m_box->sectionCount() - 1 : 0));
    return true;
}

bool DatePartTyping::Tab(bool forward)
{
    const bool movedOn = m_movedOn;
    m_movedOn = false;
    if (forward && movedOn)
        return true;
    m_full = false;
    TypedDate* typed = Typing();
    if (!typed)
        return false;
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
    const bool movedOn = m_movedOn;
    m_movedOn = false;
    TypedDate* typed = Typing();
    // The separator moves on to the next part, and never out of the box.
    if (typed && !movedOn && typed->Current() + 1 < typed->Count())
        Select(typed->Current() + 1);
    return true;
}

bool DatePartTyping::TypeCharacter(QChar character)
{
    TypedDate* typed = Typing();
    if (!typed)
        return false;
    if ((m_movedOn || m_full) && typed->Continues(character))
        return true;
    if (m_full)
        return true;
    const int part = typed->Current();
    const TypedDate::Outcome outcome = typed->Type(character);
    if (outcome == TypedDate::Outcome::Refused)
        return true;
    m_movedOn = false;
    Mark(false);
    if (outcome == TypedDate::Outcome::Completed) {
        const bool last = part == typed->Count() - 1;
        m_movedOn = !last;
        m_full = last;
        m_whole = m_whole || last;
    }
    Show();
    if (outcome == TypedDate::Outcome::Completed && m_whole)
        Evaluate();
    return true;
}

bool DatePartTyping::TakeBack()
{
    TypedDate* typed = Typing();
    if (!typed)
        return false;
    if (typed->TakeBack()) {
        m_movedOn = false;
        m_full = false;
        Mark(false);
        Show();
    }
    return true;
}

bool DatePartTyping::MoveOnScreen(bool toTheRight)
{
    TypedDate* typed = Typing();
    if (!typed)
        return false;
    m_movedOn = false;
    m_full = false;
    // The parts run from the start of the date as it reads: leftwards in a right-to-left box.
    const int next = typed->Current() + (toTheRight != m_box->isRightToLeft() ? 1 : -1);
    if (next >= 0 && next < typed->Count())
        Select(next);
    return true;
}

TypedDate* DatePartTyping::Typing()
{
    if (!m_typed) {
        m_typed = TypedDate::Of(*m_box);
        if (!m_typed)
            return nullptr;
        m_stored = m_shown = m_box->text();
    }
    return &*m_typed;
}

bool DatePartTyping::Holding() const
{
    return m_marked || (m_typed && m_typed->Pending());
}

void DatePartTyping::DropIfGivenAnotherDate()
{
    // A date given the same value shows it again, over what was typed.
    if (m_typed && (m_box->text() != m_shown || m_box->dateTime() != m_typed->TypedOver()))
        Drop();
}

void DatePartTyping::Drop()
{
    const int part = m_typed ? m_typed->Current() : -1;
    Mark(false);
    Forget();
    // The box shows its own date again: what is typed next goes into the part the user was in.
    if (part >= 0 && m_box->hasFocus())
        m_box->setSelectedSection(m_box->sectionAt(part));
}

void DatePartTyping::Select(int part)
{
    m_typed->Select(part);
    Show();
}

bool DatePartTyping::Finish()
{
    if (!m_typed || !m_typed->Pending()) {
        if (m_typed && m_box->text() == m_shown)
            m_box->setCurrentSectionIndex(m_typed->Current());
        return true;
    }
    m_whole = true;
    const std::optional<QDateTime> value = m_typed->Value();
    if (value && InRange(*value)) {
        Store(*value);
        return true;
    }
    Mark(true);
    // What is typed next replaces the part, rather than making a longer number of it.
    m_typed->Select(m_typed->Current());
    Show();
    return false;
}

void DatePartTyping::FinishOrCancel()
{
    if (!m_typed || !m_typed->Pending())
        return;
    const std::optional<QDateTime> value = m_typed->Value();
    if (value && InRange(*value))
        Store(*value);
    else
        Cancel();
}

bool DatePartTyping::Cancel()
{
    const bool holding = Holding();
    if (m_typed && m_typed->Pending() && m_box->text() == m_shown)
        SetText(m_stored);
    Drop();
    return holding;
}

void DatePartTyping::Evaluate()
{
    const std::optional<QDateTime> value = m_typed->Value();
    if (value && InRange(*value))
        Store(*value);
    else
        Mark(true);
}

void DatePartTyping::Store(const QDateTime& value)
{
    Mark(false);
    const QPointer<DatePartTyping> alive(this);
    // Shown as the box stored it, so that a value it holds already leaves the box as it shows it.
    SetText(m_stored);
    // The box tells its window of the new date, which may set another or ask a question first.
    m_storing = true;
    m_box->setDateTime(value);
    if (!alive)
        return;
    m_storing = false;
    if (!m_typed)
        return;
    if (m_box->dateTime() != value) {
        // The window gave the box another date: what was typed is over.
        Drop();
        return;
    }
    m_typed->Stored(*m_box);
    m_stored = m_shown = m_box->text();
    // A date retyped after this one is held until it is whole again, as the first one was.
    m_whole = false;
    m_box->setSelectedSection(m_box->sectionAt(m_typed->Current()));
}

void DatePartTyping::Show()
{
    if (!m_typed->Pending()) {
        // The box's own text and its own choice of part, which the keys left to it act on.
        if (m_box->text() != m_stored)
            SetText(m_stored);
        m_box->setSelectedSection(m_box->sectionAt(m_typed->Current()));
        m_shown = m_box->text();
        return;
    }
    SetText(m_typed->Text());
    const auto [start, length] = m_typed->Span(m_typed->Current());
    {
        // The box reads its text again whenever its selection moves, and would remember a day it
        // read there (a 31 typed into April) to put into the next month it shows.
        const QSignalBlocker blocker(m_edit);
        m_edit->setSelection(start, length);
    }
    m_shown = m_box->text();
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

void DatePartTyping::Mark(bool refused)
{
    if (refused) {
        Beep::Sound();
        if (m_marked)
            return;
        m_palette = m_box->palette();
        QPalette marked = m_palette;
        marked.setColor(QPalette::Base, QColor(255, 192, 192));
        m_box->setPalette(marked);
        m_marked = true;
    } else if (m_marked) {
        m_box->setPalette(m_palette);
        m_marked = false;
    }
}

void DatePartTyping::Forget()
{
    m_typed.reset();
    m_movedOn = false;
    m_full = false;
    m_whole = false;
}

bool DatePartTyping::InRange(const QDateTime& value) const
{
    return value >= m_box->minimumDateTime() && value <= m_box->maximumDateTime();
}
