#include "DatePartTyping.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLocale>

namespace {

constexpr int MonthsInYear = 12;

// The number of letters that show the month in the display format: 3 for its short name, 4 for
// its long one, fewer for digits.
qsizetype monthLetters(const QString& format)
{
    bool quoted = false;
    for (qsizetype index = 0; index < format.size(); ++index) {
        if (format.at(index) == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || format.at(index) != QLatin1Char('M'))
            continue;
        qsizetype end = index;
        while (end < format.size() && format.at(end) == QLatin1Char('M'))
            ++end;
        return end - index;
    }
    return 0;
}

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
    // The part in which the user goes on is no longer the one the box moved to.
    case QEvent::FocusIn:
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
    const bool tab = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    if (tab || isSeparator(text)) {
        const bool done = MovedOnByItself();
        Forget();
        return done;
    }
    const bool typing = !text.isEmpty() && text.at(0).isPrint() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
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
        && monthLetters(m_box->displayFormat()) >= 3)
        return TypeMonthNumber(text.at(0));
    m_typed += text;
    return false;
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
    const QString letters(monthLetters(m_box->displayFormat()), QLatin1Char('M'));
    const QString name = m_box->locale().toString(QDate(2000, month, 1), letters);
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
