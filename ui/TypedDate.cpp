/*
 * Splits a QDateTimeEdit's text into its sections and lets keystrokes edit them apart from the
 * value the box stores. Of finds each section's shown text in order and keeps the separator before
 * it. Type sends digits and letters to the current part and records a Step for each character it
 * accepts, so TakeBack can undo them in reverse order; Complete moves on to the next part. Text,
 * Span and PartAt rebuild the display and map positions onto parts. Value merges the typed parts
 * with the shown value and checks the calendar only there, and Stored resets the parts once the
 * box has stored it.
 */
#include "TypedDate.h"

#include <algorithm>

namespace {

// How many digits a part of the kind takes and the largest number it can ever hold.
struct Limits {
    int digits;
    int largest;
};

Limits LimitsOf(QDateTimeEdit::Section section, bool twelveHours, const QString& shown)
{
    switch (section) {
    case QDateTimeEdit::DaySection:
        return {2, 31};
    case QDateTimeEdit::MonthSection:
        return {2, 12};
    case QDateTimeEdit::YearSection:
        // The shown year decides the kind: "24" gives two digits up to 99, "2024" four up to 9999.
        return shown.size() == 2 ? Limits{2, 99} : Limits{4, 9999};
    case QDateTimeEdit::HourSection:
        return twelveHours ? Limits{2, 12} : Limits{2, 23};
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
        return {2, 59};
    case QDateTimeEdit::MSecSection:
        return {3, 999};
    default:
        return {0, 0};
    }
}

bool StartsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.at(0).isDigit();
}

}

std::optional<TypedDate> TypedDate::Of(const QDateTimeEdit& box)
{
    const QString text = box.text();
    std::vector<Part> parts;
    qsizetype position = 0;
    // Each section's text is searched from the end of the previous one, so equal texts such as day
    // and month both "05" match in order. The skipped text becomes the part's separator:
    // "05/03/2024" gives separators "", "/" and "/".
    for (int index = 0; index < box.sectionCount(); ++index) {
        const QDateTimeEdit::Section section = box.sectionAt(index);
        const QString shown = box.sectionText(section);
        const qsizetype at = text.indexOf(shown, position);
        // An empty section text, or one not found, means the text cannot be split into the
        // sections the box reports.
        if (shown.isEmpty() || at < 0)
            return std::nullopt;
        parts.push_back({section, text.mid(position, at - position), shown, QString(), -1});
        position = at + shown.size();
    }
    if (parts.empty())
        return std::nullopt;
    return TypedDate(std::move(parts), text.mid(position), box.locale(), box.dateTime(),
                     std::clamp(box.currentSectionIndex(), 0, box.sectionCount() - 1));
}

TypedDate::TypedDate(std::vector<Part> parts, QString after, QLocale locale, QDateTime shown, int current)
    : m_parts(std::move(parts)), m_after(std::move(after)), m_locale(std::move(locale)), m_shown(std::move(shown)),
      m_current(current)
{
}

void TypedDate::Select(int part)
{
    // Leaving a part closes it, so the next digit there starts afresh instead of extending, and
    // name tracking ends.
    m_current = std::clamp(part, 0, Count() - 1);
    m_open = false;
    m_named = -1;
}

TypedDate::Outcome TypedDate::Type(QChar character)
{
    // m_current stays in range: it is clamped here and in Of, Complete stops at the last part, and
    // TakeBack returns to a part already used.
    Part& part = m_parts[m_current];
    if (character.isDigit())
        return TypeDigit(part, character.digitValue());
    if (character.isLetter())
        return TypeLetter(part, character);
    return Outcome::Refused;
}

bool TypedDate::TakeBack()
{
    if (m_steps.empty())
        return false;
    // The step holds the part as it was before the character, so restoring it undoes exactly one
    // character; the part is reopened only if it still holds typing, so a further digit extends
    // it.
    const Step step = m_steps.back();
    m_steps.pop_back();
    Part& part = m_parts[step.part];
    part.typed = step.typed;
    part.value = step.value;
    m_current = step.part;
    m_open = !part.typed.isEmpty();
    m_named = -1;
    return true;
}

bool TypedDate::Pending() const
{
    return std::any_of(m_parts.begin(), m_parts.end(), [](const Part& part) { return !part.typed.isEmpty(); });
}

bool TypedDate::Continues(QChar character)
{
    // m_named is set only right after a name completed its part. After "Mar" completes March, "c"
    // and "h" grow the text to "Marc" and "March", which still start a March name, so they are
    // swallowed; "x" does not and gives false.
    if (m_named < 0)
        return false;
    const QString grown = m_nameTyped + character;
    const QStringList names = Names(m_parts[m_named], m_namedValue);
    const bool continues =
        std::any_of(names.begin(), names.end(), [&](const QString& name) { return name.startsWith(grown, Qt::CaseInsensitive); });
    if (continues)
        m_nameTyped = grown;
    return continues;
}

std::optional<QDateTime> TypedDate::Value() const
{
    // The shown value is the start, so every untyped part keeps it.
    const QDate date = m_shown.date();
    const QTime time = m_shown.time();
    int year = date.year(), month = date.month(), day = date.day();
    int hour = time.hour(), minute = time.minute(), second = time.second(), millisecond = time.msec();
    int hourOfTwelve = -1;
    bool afternoon = hour >= 12;
    for (const Part& part : m_parts) {
        if (part.typed.isEmpty())
            continue;
        // A typed part with value -1 is a name still ambiguous, so no value yet.
        if (part.value < 0)
            return std::nullopt;
        switch (part.section) {
        case QDateTimeEdit::DaySection:
            day = part.value;
            break;
        case QDateTimeEdit::MonthSection:
            month = part.value;
            break;
        case QDateTimeEdit::YearSection: {
            // A year is typed whole: two digits of a four-digit year would be another century.
            const int digits = LimitsOf(part.section, false, part.shown).digits;
            if (part.typed.size() < digits)
                return std::nullopt;
            // With the shown year 2024, a typed "31" gives 2024 - 24 + 31 = 2031.
            year = digits == 2 ? year - year % 100 + part.value : part.value;
            break;
        }
        case QDateTimeEdit::HourSection:
            (TwelveHours() ? hourOfTwelve : hour) = part.value;
            break;
        case QDateTimeEdit::MinuteSection:
            minute = part.value;
            break;
        case QDateTimeEdit::SecondSection:
            second = part.value;
            break;
        case QDateTimeEdit::MSecSection:
            millisecond = part.value;
            break;
        case QDateTimeEdit::AmPmSection:
            afternoon = part.value == 1;
            break;
        default:
            return std::nullopt;
        }
    }
    if (TwelveHours()) {
        if (hourOfTwelve < 0)
            hourOfTwelve = hour % 12 == 0 ? 12 : hour % 12;
        // A typed 0 passes LimitsOf but is no hour of twelve.
        if (hourOfTwelve < 1 || hourOfTwelve > 12)
            return std::nullopt;
        // 12 % 12 is 0, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hour = hourOfTwelve % 12 + (afternoon ? 12 : 0);
    }
    // Only here is a day checked against its month: 31 typed while April is shown gives nothing
    // until the month changes.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, millisecond))
        return std::nullopt;
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond));
}

void TypedDate::Stored(const QDateTimeEdit& box)
{
    // Each part reads its section text again to show the stored value; m_steps is kept so typing
    // can still be taken back.
    for (Part& part : m_parts) {
        part.typed.clear();
        part.value = -1;
        part.shown = box.sectionText(part.section);
    }
    m_shown = box.dateTime();
    m_open = false;
}

QString TypedDate::Text() const
{
    QString text;
    for (const Part& part : m_parts)
        text += part.before + PartText(part);
    return text + m_after;
}

std::pair<int, int> TypedDate::Span(int index) const
{
    qsizetype start = 0;
    // Lengths come from PartText, so spans follow the typed text even when it is shorter or longer
    // than what the box showed.
    for (int other = 0; other < index; ++other)
        start += m_parts[other].before.size() + PartText(m_parts[other]).size();
    start += m_parts[index].before.size();
    return {static_cast<int>(start), static_cast<int>(PartText(m_parts[index]).size())};
}

int TypedDate::PartAt(int position) const
{
    int nearest = 0;
    int nearestDistance = -1;
    for (int index = 0; index < Count(); ++index) {
        const auto [start, length] = Span(index);
        // The distance is 0 inside a part or at either of its ends. On a separator the nearer part
        // wins, and on a tie the earlier one, since only a strictly smaller distance replaces it.
        // In "05/03", position 2 is the end of the day, so the day wins.
        const int distance = position < start ? start - position : std::max(0, position - (start + length));
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

TypedDate::Outcome TypedDate::TypeDigit(Part& part, int digit)
{
    if (part.section == QDateTimeEdit::AmPmSection)
        return Outcome::Refused;
    const Limits limits = LimitsOf(part.section, TwelveHours(), part.shown);
    // A digit extends the part only when it is open, already holds digits and has room; otherwise
    // it replaces what was there. A day "3" followed by "1" gives "31", but "3" followed by "4"
    // gives 34 and is refused.
    const bool goesOn = m_open && StartsWithDigit(part.typed) && part.typed.size() < limits.digits;
    const QString grown = (goesOn ? part.typed : QString()) + QChar(u'0' + digit);
    const int number = grown.toInt();
    // A refusal comes before the step is recorded, so it leaves nothing to take back.
    if (number > limits.largest)
        return Outcome::Refused;
    m_steps.push_back({m_current, part.typed, part.value});
    part.typed = grown;
    part.value = number;
    m_open = true;
    m_named = -1;
    // A part also completes when no further digit could fit: a day "4" completes at once, since 40
    // exceeds 31, while "3" waits, since 30 does not.
    if (grown.size() == limits.digits || number * 10 > limits.largest)
        return Complete();
    return Outcome::Taken;
}

TypedDate::Outcome TypedDate::TypeLetter(Part& part, QChar letter)
{
    // Letters go only to a month shown by name or to AM/PM.
    if (!NamesMonths(part) && part.section != QDateTimeEdit::AmPmSection)
        return Outcome::Refused;
    // Letters extend only earlier letters; typed over digits they start a name afresh.
    const bool goesOn = m_open && !part.typed.isEmpty() && !StartsWithDigit(part.typed);
    const QString grown = (goesOn ? part.typed : QString()) + letter;
    const std::vector<int> named = NamesStartingWith(part, grown);
    if (named.empty())
        return Outcome::Refused;
    m_steps.push_back({m_current, part.typed, part.value});
    part.typed = grown;
    // A prefix that several names share keeps value -1 and the part open, waiting for more
    // letters.
    part.value = named.size() == 1 ? named.front() : -1;
    m_open = true;
    if (named.size() > 1)
        return Outcome::Taken;
    // Complete may advance m_current and clears m_named, so the index is saved first and the name
    // tracking is set afterwards for Continues.
    const int index = m_current;
    const Outcome outcome = Complete();
    m_named = index;
    m_namedValue = part.value;
    m_nameTyped = grown;
    return outcome;
}

TypedDate::Outcome TypedDate::Complete()
{
    m_open = false;
    m_named = -1;
    if (m_current + 1 < Count())
        ++m_current;
    return Outcome::Completed;
}

std::vector<int> TypedDate::NamesStartingWith(const Part& part, const QString& text) const
{
    std::vector<int> named;
    // AM and PM are numbered 0 and 1, months 1 to 12.
    const int last = part.section == QDateTimeEdit::AmPmSection ? 1 : 12;
    for (int number = part.section == QDateTimeEdit::AmPmSection ? 0 : 1; number <= last; ++number) {
        const QStringList names = Names(part, number);
        if (std::any_of(names.begin(), names.end(),
                        [&](const QString& name) { return name.startsWith(text, Qt::CaseInsensitive); }))
            named.push_back(number);
    }
    return named;
}

QStringList TypedDate::Names(const Part& part, int number) const
{
    QStringList names;
    if (part.section == QDateTimeEdit::AmPmSection) {
        // Both the locale's own text and the plain AM or PM are accepted.
        names << (number == 0 ? m_locale.amText() : m_locale.pmText())
              << (number == 0 ? QStringLiteral("AM") : QStringLiteral("PM"));
    } else {
        for (const QLocale::FormatType length : {QLocale::ShortFormat, QLocale::LongFormat})
            names << m_locale.monthName(number, length) << m_locale.standaloneMonthName(number, length);
    }
    names.removeDuplicates();
    return names;
}

bool TypedDate::NamesMonths(const Part& part) const
{
    // A month shown with a leading digit is numeric and takes no letters.
    return part.section == QDateTimeEdit::MonthSection && !StartsWithDigit(part.shown);
}

bool TypedDate::TwelveHours() const
{
    // A box is twelve-hour exactly when it has an AM/PM part.
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [](const Part& part) { return part.section == QDateTimeEdit::AmPmSection; });
}

QString TypedDate::PartText(const Part& part) const
{
    if (part.typed.isEmpty())
        return part.shown;
    const bool open = m_open && &part == &m_parts[m_current];
    const bool named = NamesMonths(part) || part.section == QDateTimeEdit::AmPmSection;
    // Digits are shown as typed while the current part is still open. A settled name, or digits in
    // a closed named part, show the name instead: a month "3" completes at once and then shows as
    // March in the shown form.
    if (!named || part.value < 0 || (open && StartsWithDigit(part.typed)))
        return LocaleDigits(part.typed);
    return NameLike(part, part.value);
}

QString TypedDate::NameLike(const Part& part, int number) const
{
    // The name in the form the part shows: short or long, upper or lower case.
    if (part.section == QDateTimeEdit::AmPmSection) {
        const QString name = Names(part, number).value(1);
        // When the part shows the locale's own text, the answer is the locale's; otherwise it is
        // the plain AM or PM, lower case when the part shows lower case.
        const bool locales = part.shown == m_locale.amText() || part.shown == m_locale.pmText();
        if (locales)
            return number == 0 ? m_locale.amText() : m_locale.pmText();
        return part.shown.isLower() ? name.toLower() : name;
    }
    const int shownMonth = m_shown.date().month();
    // The form is found by matching the shown text against the shown month's names, long forms
    // first; when nothing matches, the short format name is used.
    for (const QLocale::FormatType length : {QLocale::LongFormat, QLocale::ShortFormat}) {
        if (part.shown == m_locale.monthName(shownMonth, length))
            return m_locale.monthName(number, length);
        if (part.shown == m_locale.standaloneMonthName(shownMonth, length))
            return m_locale.standaloneMonthName(number, length);
    }
    return m_locale.monthName(number, QLocale::ShortFormat);
}

QString TypedDate::LocaleDigits(const QString& typed) const
{
    const QString zero = m_locale.zeroDigit();
    // Digits are substituted only when the locale's zero is a single UTF-16 unit, by adding each
    // digit's value to that zero.
    if (zero.size() != 1)
        return typed;
    QString digits = typed;
    for (QChar& character : digits) {
        if (character.isDigit())
            character = QChar(zero.at(0).unicode() + character.digitValue());
    }
    return digits;
}
