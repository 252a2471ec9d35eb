/*
 * Builds the appointment page. Each caption and box is made in the constructor's list and given a
 * design position in a PageLayout, which lays everything out again for the reading direction and
 * width. Each box is also bound to a length limit and to the key publisher. UpdateData copies in
 * one direction per call; it turns the time box into a fraction of a day and the date box into a
 * day number, and converts them back. Captions come from the Appointment section of the language
 * file whenever a language set is given.
 */
#include "AppointmentCtrl.h"

#include "Appointment.h"
#include "AppointmentControls.h"
#include "DatePicker.h"
#include "DialogLayout.h"
#include "DatePicker.h"
#include "DayNumber.h"
#include "PhoneCtrl.h"
#include "validatorEMail.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

using DialogLayout::Input;
using DialogLayout::Label;

namespace {

// Most text boxes take at most 100 characters; Suitable time takes 20 and the phone boxes 10.
constexpr qint32 TextLength = 100;
constexpr qint32 SuitableTimeLength = 20;
constexpr qint32 PhoneLength = 10;
// Design positions are in pixels. Captions start at x 12 and are 120 wide (BoxX - LabelX), so each
// one ends where its box starts, at x 132.
constexpr int LabelX = 12;
constexpr int BoxX = 132;
constexpr int BoxWidth = 319;
constexpr int PickerWidth = 113;
constexpr int RowHeight = 21;
constexpr int TitleHeight = 15;
// 24 × 60 × 60 × 1000, the milliseconds in one day.
constexpr double MillisecondsPerDay = 86400000.0;
const QString Section = QStringLiteral("Appointment");

// All four phone boxes are made here, so they share the same length cap.
PhoneCtrl* Phone(QWidget* parent, const QString& name)
{
    auto* box = Input<PhoneCtrl>(parent, name);
    box->setMaxLength(PhoneLength);
    return box;
}

}

// Members are built in their declaration order, with every widget before m_layout, so each control
// exists before the body places it.
AppointmentCtrl::AppointmentCtrl(QWidget* parent)
    : AppointmentPage(parent),
      labTitle(DialogLayout::TitleBar(this, QStringLiteral(" Appointment"))),
      labCallerName(Label(this, QStringLiteral("labCallerName"), QStringLiteral("Caller Name"))),
      txtCallerName(Input<QLineEdit>(this, QStringLiteral("txtCallerName"))),
      labFatherMobile(Label(this, QStringLiteral("labFatherMobile"), QStringLiteral("Father Mobile"))),
      txtFatherMobile(Phone(this, QStringLiteral("txtFatherMobile"))),
      labMotherMobile(Label(this, QStringLiteral("labMotherMobile"), QStringLiteral("Mother Mobile"))),
      txtMotherMobile(Phone(this, QStringLiteral("txtMotherMobile"))),
      labHomePhone(Label(this, QStringLiteral("labHomePhone"), QStringLiteral("Home Phone"))),
      txtHomePhone(Phone(this, QStringLiteral("txtHomePhone"))),
      labFax(Label(this, QStringLiteral("labFax"), QStringLiteral("Fax"))),
      txtFax(Phone(this, QStringLiteral("txtFax"))),
      labEmail(Label(this, QStringLiteral("labEmail"), QStringLiteral("EMail"))),
      txtEMail(Input<QLineEdit>(this, QStringLiteral("txtEMail"))),
      labFatherJob(Label(this, QStringLiteral("labFatherJob"), QStringLiteral("Father Job"))),
      txtFatherJob(Input<QLineEdit>(this, QStringLiteral("txtFatherJob"))),
      labHowDidYouHear(Label(this, QStringLiteral("labHowDidYouHear"), QStringLiteral("How did you hear about us?"))),
      txtHowHear(Input<QLineEdit>(this, QStringLiteral("txtHowHear"))),
      labSuitableTime(Label(this, QStringLiteral("labSuitableTime"), QStringLiteral("Suitable time"))),
      ttSuitableTime(Input<QLineEdit>(this, QStringLiteral("ttSuitableTime"))),
      labAppointment(Label(this, QStringLiteral("labAppointment"), QStringLiteral("Appointment"))),
      labTime(Label(this, QStringLiteral("labTime"), QStringLiteral("Time"))),
      txtTime(Input<QTimeEdit>(this, QStringLiteral("txtTime"))),
      labDate(Label(this, QStringLiteral("labDate"), QStringLiteral("Date"))),
      txtDate(Input<QDateEdit>(this, QStringLiteral("txtDate"))),
      m_layout(DesignWidth)
{
    setObjectName(QStringLiteral("AppointmentCtrl"));
    DialogLayout::UseDesignFont(this);
    // The time box shows hours and minutes on a 24-hour clock; the date box shows a two-digit day,
    // a short month name and a four-digit year.
    DatePicker::SetUpTime(txtTime, QStringLiteral("HH:mm"));
    DatePicker::SetUp(txtDate, QStringLiteral("dd MMM yyyy"));
    // Positions are recorded before the page is resized, so the layout already knows every control
    // when a resize lays them out.
    PlaceControls();
    resize(DesignWidth, DesignHeight);
    // The page never gets narrower than designed; the host scrolls instead.
    setMinimumWidth(DesignWidth);
    BindValidators();
    RegisterKeyControls();
}

void AppointmentCtrl::UpdateData(bool bFromUI)
{
    ::Appointment& record = Record();
    // The copy goes one way per call; nothing is checked here, since the record checks the day and
    // time when it is saved.
    if (bFromUI) {
        record.CallerName = txtCallerName->text();
        record.FatherMobile = txtFatherMobile->text();
        record.MotherMobile = txtMotherMobile->text();
        record.HomePhone = txtHomePhone->text();
        record.Fax = txtFax->text();
        record.Email = txtEMail->text();
        record.FatherJob = txtFatherJob->text();
        record.HowHear = txtHowHear->text();
        record.SuitableTime = ttSuitableTime->text();
        // Milliseconds since midnight divided by a day's milliseconds: 14:30 is 52,200,000 /
        // 86,400,000 = 0.6041666…, a day number whose whole part is 0.
        record.AppointmentTime = txtTime->time().msecsSinceStartOfDay() / MillisecondsPerDay;
        // The date box's day becomes a whole day number.
        record.AppointmentDate = DayNumber::FromDate(txtDate->date());
        return;
    }
    txtCallerName->setText(record.CallerName.toText());
    txtFatherMobile->setText(record.FatherMobile.toText());
    txtMotherMobile->setText(record.MotherMobile.toText());
    txtHomePhone->setText(record.HomePhone.toText());
    txtFax->setText(record.Fax.toText());
    txtEMail->setText(record.Email.toText());
    txtFatherJob->setText(record.FatherJob.toText());
    txtHowHear->setText(record.HowHear.toText());
    ttSuitableTime->setText(record.SuitableTime.toText());
    // Only the time part of the converted value is shown, so any whole part in the stored time is
    // dropped.
    txtTime->setTime(DayNumber::ToDateTime(record.AppointmentTime.toDouble()).time());
    txtDate->setDate(DayNumber::ToDate(record.AppointmentDate.toDouble()));
}

void AppointmentCtrl::setLangSet(const GlosselFile& langSet)
{
    // The texts are kept so that LangSet can hand back the file they came from.
    m_texts = LanguageTexts(langSet);
    ApplyLanguage();
}

QWidget* AppointmentCtrl::FirstField() const
{
    return txtCallerName;
}

// Each label is paired with its key in the Appointment section; a label whose key is missing keeps
// the caption it was built with.
void AppointmentCtrl::ApplyLanguage()
{
    AppointmentControls::ApplyCaptions(this, m_texts, Section,
                                       {{labTitle, QStringLiteral("title")},
                                        {labCallerName, QStringLiteral("caller_name")},
                                        {labFatherMobile, QStringLiteral("father_mobile")},
                                        {labMotherMobile, QStringLiteral("mother_mobile")},
                                        {labHomePhone, QStringLiteral("phone_home")},
                                        {labFax, QStringLiteral("fax")},
                                        {labEmail, QStringLiteral("email")},
                                        {labFatherJob, QStringLiteral("father_job")},
                                        {labHowDidYouHear, QStringLiteral("how_did_you_hear_about_us")},
                                        {labSuitableTime, QStringLiteral("suitable_time")},
                                        {labAppointment, QStringLiteral("appointment")},
                                        {labTime, QStringLiteral("time")},
                                        {labDate, QStringLiteral("date")}});
}

void AppointmentCtrl::changeEvent(QEvent* event)
{
    AppointmentPage::changeEvent(event);
    // A change of direction mirrors the recorded positions across the current width, with no
    // resize needed.
    if (event->type() == QEvent::LayoutDirectionChange)
        m_layout.LayOut(isRightToLeft(), width());
}

void AppointmentCtrl::resizeEvent(QResizeEvent* event)
{
    AppointmentPage::resizeEvent(event);
    // The title band spans the page whatever its direction; the controls keep to its reading edge.
    labTitle->setFixedWidth(width());
    labTitle->setGeometry(0, 0, width(), TitleHeight);
    m_layout.LayOut(isRightToLeft(), width());
}

void AppointmentCtrl::PlaceControls()
{
    // rows and boxes run in parallel: boxes[i] sits on the row of rows[i], so both arrays must
    // keep the same length and order. The How did you hear row is not among them, since its
    // caption takes a row of its own.
    const std::pair<QLabel*, int> rows[] = {
        {labCallerName, 24}, {labFatherMobile, 48}, {labMotherMobile, 72}, {labHomePhone, 96}, {labFax, 120},
        {labEmail, 142},     {labFatherJob, 166},   {labSuitableTime, 242}};
    QWidget* const boxes[] = {txtCallerName, txtFatherMobile, txtMotherMobile, txtHomePhone,
                              txtFax,        txtEMail,        txtFatherJob,    ttSuitableTime};
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        m_layout.Place(rows[row].first, LabelX, rows[row].second, BoxX - LabelX, RowHeight);
        m_layout.Place(boxes[row], BoxX, rows[row].second, BoxWidth, RowHeight);
    }
    // This caption spans from x 12 to the boxes' right edge at 451 (132 + 319), on its own row
    // above its box at y 218.
    m_layout.Place(labHowDidYouHear, LabelX, 196, BoxX + BoxWidth - LabelX, RowHeight);
    m_layout.Place(txtHowHear, BoxX, 218, BoxWidth, RowHeight);
    // The caption ends where the time's row begins, one row below it.
    m_layout.Place(labAppointment, LabelX, 268, BoxX + BoxWidth - LabelX, 288 - 268);
    m_layout.Place(labTime, LabelX, 288, BoxX - LabelX, RowHeight);
    // Time sits at y 288 and date at y 314, both in pickers 113 pixels wide instead of the full
    // box width.
    m_layout.Place(txtTime, BoxX, 288, PickerWidth, RowHeight);
    m_layout.Place(labDate, LabelX, 314, BoxX - LabelX, RowHeight);
    m_layout.Place(txtDate, BoxX, 314, PickerWidth, RowHeight);
    // Lays out once, with the direction and width the page has now; later changes arrive through
    // the event handlers.
    m_layout.LayOut(isRightToLeft(), width());
}

void AppointmentCtrl::BindValidators()
{
    // Limits are set box by box: 100 characters here and 20 for Suitable time. The phone boxes
    // were capped when made, and the pickers get no limit.
    AppointmentControls::LimitAsTyped(txtCallerName, TextLength);
    // The e-mail box gets its own validator, with the same 100-character cap.
    auto* email = new validatorEMail(txtEMail);
    email->setMaxLen(TextLength);
    email->setControl(txtEMail);
    AppointmentControls::LimitAsTyped(txtFatherJob, TextLength);
    AppointmentControls::LimitAsTyped(txtHowHear, TextLength);
    AppointmentControls::LimitAsTyped(ttSuitableTime, SuitableTimeLength);
}

void AppointmentCtrl::RegisterKeyControls()
{
    // Each control is registered by its kind, so phones and pickers are kept apart from plain text
    // boxes.
    WndMessagePublisher& publisher = Publisher();
    publisher.AddTextBox(txtCallerName);
    for (PhoneCtrl* phone : {txtFatherMobile, txtMotherMobile, txtHomePhone, txtFax})
        publisher.AddPhoneCtrl(phone);
    for (QLineEdit* box : {txtEMail, txtFatherJob, txtHowHear, ttSuitableTime})
        publisher.AddTextBox(box);
    publisher.AddDTPicker(txtTime);
    publisher.AddDTPicker(txtDate);
    // The element type is spelled out because the list mixes QLineEdit, PhoneCtrl, QTimeEdit and
    // QDateEdit pointers, and a braced list cannot deduce one type from them. All eleven fields
    // scroll into view when focused.
    for (QWidget* field : std::initializer_list<QWidget*>{txtCallerName, txtFatherMobile, txtMotherMobile, txtHomePhone,
                                                          txtFax, txtEMail, txtFatherJob, txtHowHear, ttSuitableTime,
                                                          txtTime, txtDate})
        ScrollIntoViewOnFocus(field);
}
