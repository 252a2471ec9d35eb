/*
 * Builds the From and To pickers in one row and converts between their calendar dates and day
 * numbers with DateOnly. Dates set from code go through signal blockers, so only the user's
 * changes reach CheckRange. CheckRange warns of a backwards range, pulls From back to To, and then
 * emits OnChanged. Key presses in either picker are passed on as KeyDown through an event filter
 * on the pickers, without being taken from them.
 */
#include "FromToCtrl.h"

#include "DatePicker.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "LanguageTexts.h"
#include "MessageBox.h"
#include "ModuleStart.h"
#include "ProductInfo.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const QString From = QStringLiteral("From");
const QString To = QStringLiteral("To");
const QString Backwards = QStringLiteral("Date 'From' can't be greater than date 'To'");

QDate CalendarDate(double date)
{
    return DayNumber::ToDate(ModuleStart::DateOnly(date));
}

}

FromToCtrl::FromToCtrl(QWidget* parent)
    : QWidget(parent),
      Label1(new QLabel(From, this)),
      txtFrom(MakePicker(QStringLiteral("txtFrom"))),
      Label2(new QLabel(To, this)),
      txtTo(MakePicker(QStringLiteral("txtTo"))),
      m_backwards(Backwards)
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label1);
    layout->addWidget(txtFrom, 1);
    layout->addWidget(Label2);
    layout->addWidget(txtTo, 1);
    ErrorManager::instance().HandleErrorsOf([this] {
        const double now = ModuleStart::Now();
        // From starts one day before To, so the first range is valid.
        setDateFrom(now - 1);
        setDateTo(now);
    });
    connect(txtFrom, &QDateEdit::dateChanged, this, &FromToCtrl::CheckRange);
    connect(txtTo, &QDateEdit::dateChanged, this, &FromToCtrl::CheckRange);
}

bool FromToCtrl::IsValid() const
{
    // Compares day numbers after DateOnly, so equal calendar dates count as valid.
    return DateFrom() <= DateTo();
}

double FromToCtrl::DateFrom() const
{
    return ModuleStart::DateOnly(DayNumber::FromDate(txtFrom->date()));
}

void FromToCtrl::setDateFrom(double date)
{
    // Blocked so that a date set from code emits no dateChanged and runs no range check or
    // OnChanged.
    const QSignalBlocker blocker(txtFrom);
    txtFrom->setDate(CalendarDate(date));
}

double FromToCtrl::DateTo() const
{
    return ModuleStart::DateOnly(DayNumber::FromDate(txtTo->date()));
}

void FromToCtrl::setDateTo(double date)
{
    const QSignalBlocker blocker(txtTo);
    txtTo->setDate(CalendarDate(date));
}

void FromToCtrl::ApplyLanguage(const LanguageTexts& texts, const QString& section)
{
    Label1->setText(texts.Text(section, QStringLiteral("from"), From));
    Label2->setText(texts.Text(section, QStringLiteral("to"), To));
    m_backwards = texts.Text(section, QStringLiteral("backwards"), Backwards);
}

bool FromToCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses of the two pickers are reported. The event is passed on unconsumed, so the
    // picker still handles the key.
    if ((watched == txtFrom || watched == txtTo) && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        emit KeyDown(keyEvent->key(), keyEvent->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

QDateEdit* FromToCtrl::MakePicker(const QString& name)
{
    auto* picker = new QDateEdit(this);
    picker->setObjectName(name);
    DatePicker::SetUp(picker);
    // The range is checked once the user has finished a date, not at every digit typed.
    picker->setKeyboardTracking(false);
    picker->installEventFilter(this);
    return picker;
}

void FromToCtrl::CheckRange()
{
    if (!IsValid()) {
        MessageBox::Show(m_backwards, MessageBox::Buttons::Ok,
                         MessageBox::Icon::Information, ProductInfo::Name, this);
        // setDateFrom blocks signals, so this correction does not re-enter CheckRange, and
        // OnChanged is emitted once.
        setDateFrom(DateTo());
    }
    emit OnChanged();
}
