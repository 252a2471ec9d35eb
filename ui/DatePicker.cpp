#include "DatePicker.h"

#include "DatePartTyping.h"
#include "InterfaceLanguage.h"
#include "RecordValue.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The calendar drops down as a window of its own, which would read in the application's direction:
// it follows its picker's instead, whenever the language layout turns the picker.
class CalendarDirection : public QObject {
public:
    explicit CalendarDirection(QDateTimeEdit* picker) : QObject(picker), m_picker(picker)
    {
        picker->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_picker && event->type() == QEvent::LayoutDirectionChange)
            follow();
        return false;
    }

private:
    void follow() const
    {
        if (QCalendarWidget* calendar = m_picker->calendarWidget())
            calendar->setLayoutDirection(m_picker->layoutDirection());
    }

    QDateTimeEdit* m_picker;
};

}

namespace DatePicker {

QString DisplayFormat(const QLocale& locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    bool quoted = false;
    for (qsizetype index = 0; index < shortFormat.size(); ++index) {
        const QChar character = shortFormat.at(index);
        if (character == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || character != QLatin1Char('y')) {
            widened += character;
            continue;
        }
        // A run of year letters, whatever its length, becomes one four-digit year.
        while (index + 1 < shortFormat.size() && shortFormat.at(index + 1) == QLatin1Char('y'))
            ++index;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

void SetUp(QDateEdit* picker, const QString& format)
{
    picker->setDisplayFormat(format.isEmpty() ? DisplayFormat(picker->locale()) : format);
    // The days a record holds. A record never given a date shows day 0, 30 December 1899, well
    // inside them: at the range's edge a box refuses every typed day or month that leads below it,
    // so the user could change that date only by changing its year first.
    picker->setDateRange(RecordValue::FirstDate(), RecordValue::LastDate());
    SetUpCalendar(picker);
    new DatePartTyping(picker);
}

void SetUpTime(QDateTimeEdit* picker, const QString& format)
{
    picker->setDisplayFormat(format);
    new DatePartTyping(picker);
}

void FinishTyping(QWidget* window)
{
    // Each store tells the window of a date, whose handlers may change the others.
    QList<QPointer<DatePartTyping>> typings;
    for (DatePartTyping* typing : window->findChildren<DatePartTyping*>())
        typings.append(typing);
    for (const QPointer<DatePartTyping>& typing : typings) {
        if (typing)
            typing->FinishOrCancel();
    }
}

QRect CalendarButton(const QDateTimeEdit& picker)
{
    // The picker lays out its button as an editable combo box does.
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return picker.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &picker);
}

void SetUpCalendar(QDateTimeEdit* picker)
{
    picker->setCalendarPopup(true);
    if (QCalendarWidget* calendar = picker->calendarWidget())
        calendar->setLocale(InterfaceLanguage::CalendarLocale());
    new CalendarDirection(picker);
}

}
