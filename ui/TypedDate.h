#pragma once

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLocale>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// A date or time typed into a box part by part, held apart from the value the box stores until it
// is whole. Each part is checked only against what a part of its kind can ever hold (a day against
// 1 to 31, whatever month the box shows), and only the whole date against the calendar, so that a
// day the shown month lacks waits for its month and year instead of being cut. Every character is
// kept in the order it was typed, so that Backspace takes back the last one wherever it went.
class TypedDate {
public:
    enum class Outcome {
        Refused,
        Taken,
        // The part can take no more; the next one, if any, is now current.
        Completed,
    };

    // Reads the parts off the box as it shows its value; nothing when its text cannot be split
    // into the parts it reports.
    static std::optional<TypedDate> Of(const QDateTimeEdit& box);

    // The box's value the typing began over, or that the box last stored of it.
    const QDateTime& TypedOver() const { return m_shown; }
    int Count() const { return static_cast<int>(m_parts.size()); }
    int Current() const { return m_current; }
    // Makes another part current; what was typed into the one left stays.
    void Select(int part);

    Outcome Type(QChar character);
    // Takes back the last character typed and makes its part current; false when none is left.
    bool TakeBack();
    // Whether a part holds typing the box does not store yet.
    bool Pending() const;
    // Letters typed on after a name completed its part (the "ch" of "March" after "Mar") are
    // taken as part of that name: true, and nothing changes, for such a letter.
    bool Continues(QChar character);

    // The value the parts make with the value shown where nothing was typed: nothing while a part
    // is unfinished (a year of fewer than four digits, an ambiguous name) or when the parts make
    // no date or time.
    std::optional<QDateTime> Value() const;
    // The box stores the value and shows it: every part shows it again, and what was typed stays
    // to be taken back.
    void Stored(const QDateTimeEdit& box);

    QString Text() const;
    // Where the part stands in Text(): its first character and length.
    std::pair<int, int> Span(int part) const;
    // The part at a character position of Text(), the nearer one on a separator.
    int PartAt(int position) const;

private:
    struct Part {
        QDateTimeEdit::Section section;
        // The text between the previous part and this one.
        QString before;
        QString shown;
        // What the user typed, as typed; empty when the part shows the box's value.
        QString typed;
        // The number the typing stands for; -1 while it stands for none yet.
        int value = -1;
    };
    // A character typed: the part it went into and that part as it was before.
    struct Step {
        int part;
        QString typed;
        int value;
    };

    TypedDate(std::vector<Part> parts, QString after, QLocale locale, QDateTime shown, int current);

    Outcome TypeDigit(Part& part, int digit);
    Outcome TypeLetter(Part& part, QChar letter);
    Outcome Complete();
    // The numbers whose names start with the text, for a part that names them.
    std::vector<int> NamesStartingWith(const Part& part, const QString& text) const;
    QStringList Names(const Part& part, int number) const;
    bool NamesMonths(const Part& part) const;
    bool TwelveHours() const;
    QString PartText(const Part& part) const;
    // The name of the number in the form the part shows its own.
    QString NameLike(const Part& part, int number) const;
    QString LocaleDigits(const QString& digits) const;

    std::vector<Part> m_parts;
    QString m_after;
    QLocale m_locale;
    QDateTime m_shown;
    int m_current = 0;
    // Whether the current part takes a further digit or letter after those typed.
    bool m_open = false;
    std::vector<Step> m_steps;
    // The name part that completed last and the letters typed for it.
    int m_named = -1;
    int m_namedValue = -1;
    QString m_nameTyped;
};
