#include "DateTyping.h"

#include "Beep.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <utility>

DateTyping::Still::Still(DateTyping* owner) : m_owner(owner), m_serial(owner->m_typing ? owner->m_typing->serial : 0) {}

DateTyping::Still::operator bool() const
{
    return m_owner && m_owner->m_typing && m_owner->m_typing->serial == m_serial;
}

DateTyping::DateTyping(QDateTimeEdit* box)
    : QObject(box), m_box(box), m_edit(box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
{
    // What is typed belongs to the date it was typed over: a date the box is given from elsewhere
    // (another record shown, the calendar, the window's own correction) ends it. The typing's own
    // stores are made with the typing held apart.
    connect(box, &QDateTimeEdit::dateTimeChanged, this, &DateTyping::End);
}

TypedDate* DateTyping::Typed()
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

bool DateTyping::Holding() const
{
    return m_typing && (m_typing->refused || m_typing->date.Pending());
}

bool DateTyping::GivenAnotherDate() const
{
    // A date given the same value shows it again, over what was typed.
    return m_typing && (m_box->text() != m_typing->shown || m_box->dateTime() != m_typing->date.TypedOver());
}

void DateTyping::EndIfGivenAnotherDate()
{
    if (GivenAnotherDate())
        End();
}

void DateTyping::End()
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

void DateTyping::Select(int part)
{
    m_typing->date.Select(part);
    Show();
}

bool DateTyping::Finish()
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

void DateTyping::FinishOrCancel()
{
    EndIfGivenAnotherDate();
    if (!m_typing || !m_typing->date.Pending())
        return;
    if (const std::optional<QDateTime> value = Storable())
        Store(*value);
    else
        Cancel();
}

bool DateTyping::Cancel()
{
    const bool holding = Holding();
    if (m_typing && m_typing->date.Pending() && m_box->text() == m_typing->shown)
        SetText(m_typing->stored);
    End();
    return holding;
}

void DateTyping::Evaluate()
{
    if (const std::optional<QDateTime> value = Storable())
        Store(*value);
    else
        Refuse();
}

void DateTyping::Store(const QDateTime& value)
{
    const Still stands(this);
    Unmark();
    if (!stands)
        return;
    // Shown as the box stored it, so that a value it holds already leaves the box as it shows it.
    SetText(m_typing->stored);
    if (!GiveWithTypingHeldApart(value))
        return;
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

bool DateTyping::GiveWithTypingHeldApart(const QDateTime& value)
{
    Typing typing = std::move(*m_typing);
    m_typing.reset();
    const QPointer<DateTyping> alive(this);
    m_box->setDateTime(value);
    if (!alive || m_typing)
        return false;
    m_typing = std::move(typing);
    return true;
}

void DateTyping::Show()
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

void DateTyping::SetText(const QString& text)
{
    // Neither the box's check, which would make the nearest date of it, nor the box's handlers of a
    // change may see what the typing shows.
    const QSignalBlocker blocker(m_edit);
    const QValidator* check = m_edit->validator();
    m_edit->setValidator(nullptr);
    m_edit->setText(text);
    m_edit->setValidator(check);
}

void DateTyping::Refuse()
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

void DateTyping::Unmark()
{
    if (m_typing && std::exchange(m_typing->refused, false))
        m_box->setPalette(m_palette);
}

std::optional<QDateTime> DateTyping::Storable() const
{
    const std::optional<QDateTime> value = m_typing->date.Value();
    if (!value || *value < m_box->minimumDateTime() || *value > m_box->maximumDateTime())
        return std::nullopt;
    return value;
}
