#pragma once

#include <QObject>
#include <QString>

class QDateTimeEdit;
class QFocusEvent;
class QKeyEvent;

// Lets a date or time box take a value typed part by part, each part followed by Tab or by the
// separator the box shows. The box moves on to the next part by itself once a part can take no
// more (a day of two digits, a month's name); the Tab or separator the user types next would then
// skip a part, and the letters ending a longer name would be refused by the next part, so both
// are taken as already done. A part showing the month's name takes its number too. A right-to-left
// box would step through its parts from the end of the date; it steps, and is entered, from the
// start of the date as it reads, so that day, month and year are typed in the same order in every
// language.
class DatePartTyping : public QObject {
public:
    // Watches the box's keys for the life of the box.
    explicit DatePartTyping(QDateTimeEdit* box);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent& key);
    bool EnterInReadingOrder(QFocusEvent* event);
    bool TabInReadingOrder(bool forward);
    bool StepPart(bool forward);
    bool MovedOnByItself() const;
    bool ContinuesPart(const QString& typed) const;
    bool ShowsMonthName() const;
    // The month's name as the part shows names, short or long.
    QString MonthName(int month) const;
    bool TypeMonthNumber(QChar digit);
    void TypeMonthName(int month, bool whole);
    void Forget();

    QDateTimeEdit* m_box;
    // The part the user typed into last and what they typed there; -1 when a key other than
    // typing came since.
    int m_part = -1;
    QString m_typed;
};
