#include "DatePartTyping.h"

#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace {

constexpr int MonthsInYear = 12;

bool isSeparator(const QString& text)
{
    return text.size() == 1 && text.at(0).isPrint() && !text.at(0).isLetterOrNumber();
}

}

DatePartTyping::DatePartTyping(QDateTimeEdit* box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

bool DatePartTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        Forget();
        return m_box->isRightToLeft() && EnterInReadingOrder(static_cast<QFocusEvent*>(event));
    // The part in which the user goes on is no longer the one the box moved to.
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        Forget();
        return false;
    default:
        return false;
    }
}

bool DatePartTyping::KeyPress(const QKeyEvent& key)
{
    const QString text = key.text();
    const bool shifted = key.modifiers() & Qt::ShiftModifier;
    const bool backTab = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && shifted);
    const bool tab = key.key() == Qt::Key_Tab && !backTab;
    const bool separator = isSeparator(text);
    if (tab || backTab || separator) {
        const bool done = !backTab && MovedOnByItself();
        Forget();
        if (done)
            return true;
        // The separator moves on to the next part, and never out of the box.
        if (separator) {
            StepPart(true);
            return true;
        }
        return m_box->isRightToLeft() && TabInReadingOrder(tab);
    }
    const bool typing =
        !text.isEmpty() && text.at(0).isPrint() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typing) {
        Forget();
        return false;
    }
    if (MovedOnByItself() && ContinuesPart(m_typed + text)) {
        m_typed += text;
        return true;
    }
    const int part = m_box->currentSectionIndex();
    if (part != m_part) {
        m_part = part;
        m_typed.clear();
    }
    if (text.size() == 1 && text.at(0).isDigit() && m_box->currentSection() == QDateTimeEdit::MonthSection
        && ShowsMonthName())
        return TypeMonthNumber(text.at(0));
    m_typed += text;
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

bool DatePartTyping::TabInReadingOrder(bool forward)
{
    if (StepPart(forward))
        return true;
    // From the part that is its edge in that direction, the box passes the focus on by itself.
    m_box->setCurrentSectionIndex(forward ? 0 : m_box->sectionCount() - 1);
    return false;
}

bool DatePartTyping::StepPart(bool forward)
{
    const int next = m_box->currentSectionIndex() + (forward ? 1 : -1);
    if (next < 0 || next >= m_box->sectionCount())
        return false;
    m_box->setSelectedSection(m_box->sectionAt(next));
    return true;
}

bool DatePartTyping::MovedOnByItself() const
{
    return m_part >= 0 && m_box->currentSectionIndex() == m_part + 1;
}

bool DatePartTyping::ContinuesPart(const QString& typed) const
{
    const QDateTimeEdit::Section part = m_box->sectionAt(m_part);
    QStringList spellings{m_box->sectionText(part)};
    if (part == QDateTimeEdit::MonthSection) {
        const QLocale locale = m_box->locale();
        const int month = m_box->date().month();
        for (const QLocale::FormatType length : {QLocale::LongFormat, QLocale::ShortFormat})
            spellings << locale.monthName(month, length) << locale.standaloneMonthName(month, length);
    }
    for (const QString& spelling : spellings) {
        if (spelling.startsWith(typed, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool DatePartTyping::ShowsMonthName() const
{
    // Read off the part, for a right-to-left box no longer reports the display format it was given.
    const QString shown = m_box->sectionText(QDateTimeEdit::MonthSection);
    return !shown.isEmpty() && !shown.at(0).isDigit();
}

QString DatePartTyping::MonthName(int month) const
{
    const QLocale locale = m_box->locale();
    const QString shownLong = locale.monthName(m_box->date().month(), QLocale::LongFormat);
    const bool showsLong = m_box->sectionText(QDateTimeEdit::MonthSection) == shownLong;
    return locale.monthName(month, showsLong ? QLocale::LongFormat : QLocale::ShortFormat);
}

bool DatePartTyping::TypeMonthNumber(QChar digit)
{
    // Only a 0 or a 1 typed before takes a second digit. The digits are kept as the number they
    // make, whichever script the user types them in.
    const bool grows = m_typed == QLatin1String("0") || m_typed == QLatin1String("1");
    const QString number = (grows ? m_typed : QString()) + QString::number(digit.digitValue());
    const int month = number.toInt();
    if (month > MonthsInYear || number == QLatin1String("00"))
        return true;
    m_typed = number;
    // A 1 may still become 10, 11 or 12; any other first digit, or a second one, is the whole month.
    if (month > 0)
        TypeMonthName(month, number.size() == 2 || month > 1);
    return true;
}

void DatePartTyping::TypeMonthName(int month, bool whole)
{
    const int part = m_part;
    const QString name = MonthName(month);
    // The name is typed over the part as the user would type it, so that the box checks it and
    // reports the change as it does for any typing. The box's own handler takes it: the keys went
    // through the filters once, as the digit.
    m_box->setSelectedSection(m_box->sectionAt(part));
    for (const QChar character : name) {
        // The box knows the month before the name ends, and moves on.
        if (m_box->currentSectionIndex() != part)
            break;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        static_cast<QObject*>(m_box)->event(&press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        static_cast<QObject*>(m_box)->event(&release);
    }
    const int next = whole && part + 1 < m_box->sectionCount() ? part + 1 : part;
    if (m_box->currentSectionIndex() != next)
        m_box->setSelectedSection(m_box->sectionAt(next));
}

void DatePartTyping::Forget()
{
    m_part = -1;
    m_typed.clear();
}
