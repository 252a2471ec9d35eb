/*
 * Drives FormAppointment and its two pages through real widgets. It covers what a new or loaded
 * record shows, how typed dates, times and texts reach the record on Save, what each other way of
 * closing leaves, box limits and missing-record errors. It also covers scrolling, the mouse wheel
 * and language files. Cases that could leak typed state build a fresh form each; the fixture's
 * record is shared with the dialog by pointer, so the checks read what Save copied.
 */
#include "AnotherWindow.h"
#include "AppError.h"
#include "AppointmentContainerCtrl.h"
#include "AppointmentCtrl.h"
#include "AppointmentNotesCtrl.h"
#include "AppointmentWindowsFixture.h"
#include "DayNumber.h"
#include "FormAppointment.h"
#include "KeyStrokes.h"
#include "ScopedDefaultLocale.h"
#include "ScreenWheel.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimeEdit>

namespace {

class AppointmentDialogTest : public AppointmentWindowsFixture {
protected:
    AppointmentDialogTest() : record(std::make_shared<Appointment>()) {}

    QPlainTextEdit* notesBox(const QString& name) { return dialog.findChild<QPlainTextEdit*>(name); }
    QString label(const QString& name) { return dialog.findChild<QLabel*>(name)->text(); }
    QTabBar* tabs() { return dialog.findChild<QTabBar*>("TabStrip1"); }
    // The edge of the page that a label's text keeps to, its title bar's by default.
    static Qt::Alignment titleSide(const QWidget* page, const char* name = "labTitle")
    {
        return side(page->findChild<QLabel*>(name));
    }
    // visualAlignment turns leading and trailing into left or right for the label's direction, and
    // the mask keeps only the horizontal side.
    static Qt::Alignment side(const QLabel* label)
    {
        return QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & (Qt::AlignLeft | Qt::AlignRight);
    }

    std::shared_ptr<Appointment> record;
    FormAppointment dialog;
};

}

TEST_F(AppointmentDialogTest, ANewAppointmentShowsDayZeroAndEmptyBoxesAndSavedUnchangedStoresZeroAndEmptyTexts)
{
    dialog.setAppointment(record);

    // Day number 0 shows as 30 December 1899, and time 0 shows as midnight.
    EXPECT_EQ(dialog.findChild<QDateEdit*>("txtDate")->date(), QDate(1899, 12, 30));
    EXPECT_EQ(dialog.findChild<QTimeEdit*>("txtTime")->time(), QTime(0, 0));
    int empty = 0;
    for (QLineEdit* box : dialog.findChild<AppointmentNotesCtrl*>()->findChildren<QLineEdit*>())
        empty += box->text().isEmpty() ? 1 : 0;
    for (QPlainTextEdit* box : dialog.findChild<AppointmentNotesCtrl*>()->findChildren<QPlainTextEdit*>())
        empty += box->toPlainText().isEmpty() ? 1 : 0;
    // All 21 boxes of the notes page, single-line and multi-line together, start empty.
    EXPECT_EQ(empty, 21);

    DialogScripts::Click(&dialog, "btnSave");

    EXPECT_TRUE(dialog.OK());
    EXPECT_EQ(record->AppointmentDate.toDouble(), 0);
    EXPECT_EQ(record->AppointmentTime.toDouble(), 0);
    // Boxes left unchanged still write empty Text values, not another kind.
    EXPECT_EQ(record->NameOfStudent3.kind(), Variant::Kind::Text);
    EXPECT_EQ(record->NameOfStudent3.toText(), "");
}

TEST_F(AppointmentDialogTest, ADayOrMonthTypedIntoANewAppointmentsDateIsTakenAndSaved)
{
    const struct {
        const char* what;
        QDateTimeEdit::Section section;
        const char* typed;
        QDate taken;
    } cases[] = {
        {"day", QDateTimeEdit::DaySection, "15", QDate(1899, 12, 15)},
        {"month", QDateTimeEdit::MonthSection, "Mar", QDate(1899, 3, 30)},
        {"year", QDateTimeEdit::YearSection, "2024", QDate(2024, 12, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto appointment = std::make_shared<Appointment>();
        // A fresh form per case keeps typed state from carrying over.
        FormAppointment form;
        form.setAppointment(appointment);
        form.show();
        auto* date = form.findChild<QDateEdit*>("txtDate");
        ASSERT_EQ(date->date(), QDate(1899, 12, 30));
        date->setFocus();
        date->setSelectedSection(c.section);
        QTest::keyClicks(date, c.typed);
        // The typed part is stored with the click that leaves the box for Save.
        DialogScripts::Click(&form, "btnSave");
        EXPECT_EQ(date->date(), c.taken);
        EXPECT_EQ(appointment->AppointmentDate.toDouble(), DayNumber::FromDate(c.taken));
    }
}

// The date and time as users type them, whatever the boxes showed before: a day the month shown
// lacks, a typo mended with Backspace, a click into a part, digits of the Arabic script.
TEST_F(AppointmentDialogTest, ADateAndTimeTypedAreTheDateAndTimeSaved)
{
    using KeyStrokes::Backspace;
    using KeyStrokes::ClickPart;
    using KeyStrokes::Tab;
    // In the first case, 31 is typed while February is shown and must still give 31 March. The
    // third case mends 15 into 14 with Backspace. The fourth clicks into a part and skips the
    // month with two Tabs. The fifth types a date without separators and a time in Arabic-Indic
    // digits.
    const struct {
        QLocale locale;
        QDate shown;
        QStringList date;
        QStringList time;
        QDate typedDate;
        QTime typedTime;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {2027, 2, 1}, {"31", Tab, "3", Tab, "2027"}, {"19", Tab, "30"},
         {2027, 3, 31}, {19, 30}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {2027, 4, 1}, {"31", Tab, "May", Tab, "2027"},
         {"9", Tab, "5", Backspace, "45"}, {2027, 5, 31}, {9, 45}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {2027, 2, 1}, {"15", Backspace, "4", Tab, "3", Tab, "2027"},
         {"1930"}, {2027, 3, 14}, {19, 30}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {2027, 3, 14}, {ClickPart(0), "20", Tab, Tab, "2028"},
         {"19", ClickPart(0), "20", Tab, "15"}, {2028, 3, 20}, {20, 15}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {2024, 12, 20}, {"14012027"}, {"٠٨:٠٥"}, {2027, 1, 14}, {8, 5}},
        {QLocale(QLocale::Arabic), {2027, 2, 1}, {"٣١", Tab, "٣", Tab, "٢٠٢٧"}, {"١٩", Tab, "٣٠"}, {2027, 3, 31}, {19, 30}},
        {QLocale(QLocale::Arabic), {2027, 2, 1}, {"٣١", Tab, "مايو", Tab, "٢٠٢٧"}, {"19:30"}, {2027, 5, 31}, {19, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.locale.name() + ' ' + c.date.join('|') + ' ' + c.time.join('|')).toStdString());
        const ScopedDefaultLocale locale(c.locale);
        const auto appointment = std::make_shared<Appointment>();
        appointment->AppointmentDate = DayNumber::FromDate(c.shown);
        FormAppointment form;
        // For a right-to-left locale, the form's layout is mirrored as well.
        if (c.locale.textDirection() == Qt::RightToLeft)
            form.setLayoutDirection(Qt::RightToLeft);
        form.setAppointment(appointment);
        form.show();
        // The window must be active for the key presses to reach the focused box.
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* date = form.findChild<QDateEdit*>("txtDate");
        auto* time = form.findChild<QTimeEdit*>("txtTime");
        time->setFocus(Qt::TabFocusReason);
        KeyStrokes::Press(c.time);
        date->setFocus(Qt::TabFocusReason);
        KeyStrokes::Press(c.date);
        DialogScripts::Click(&form, "btnSave");
        // Comparing ISO strings gives readable failures for both the date and the time.
        EXPECT_EQ(DayNumber::ToDate(appointment->AppointmentDate.toDouble()).toString(Qt::ISODate),
                  c.typedDate.toString(Qt::ISODate));
        EXPECT_EQ(DayNumber::ToDateTime(appointment->AppointmentTime.toDouble()).time().toString(Qt::ISODate),
                  c.typedTime.toString(Qt::ISODate));
    }
}

// One digit typed into the date's day or the time's hour, then the user goes to another window
// and back: the dialog stays with what is typed, and Save stores it finished.
TEST_F(AppointmentDialogTest, APartHalfTypedOutlivesAVisitToAnotherWindowAndIsSaved)
{
    using KeyStrokes::ClickPart;
    const struct {
        const char* box;
        QDate date;
        QTime time;
    } cases[] = {
        {"txtDate", {2024, 1, 1}, {16, 30}},
        {"txtTime", {2024, 1, 20}, {1, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const ScopedDefaultLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const auto appointment = std::make_shared<Appointment>();
        // The stored value is 20 January 2024 at 16:30; a 1 typed into the first part gives day 1
        // or hour 1, and the other value stays as stored.
        appointment->AppointmentDate = DayNumber::FromDate(QDate(2024, 1, 20));
        // The time is a day number on day zero, 30 December 1899, plus the 16:30 fraction.
        appointment->AppointmentTime = DayNumber::FromDateTime(QDateTime(QDate(1899, 12, 30), QTime(16, 30)));
        FormAppointment form;
        form.setAppointment(appointment);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* box = form.findChild<QDateTimeEdit*>(c.box);
        box->setFocus(Qt::TabFocusReason);
        KeyStrokes::Press({ClickPart(0), "1"});
        // The half-typed text, kept to check that it survives the focus going away and coming
        // back.
        const QString typed = box->text();
        // VisitAnotherWindow checks the text while the form is away; on return, the box must still
        // have both the focus and the text.
        VisitAnotherWindow(&form, [&] { EXPECT_EQ(box->text(), typed); });
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), typed);
        DialogScripts::Click(&form, "btnSave");
        EXPECT_TRUE(form.OK());
        // The date case expects day 1 with the stored 16:30; the time case expects 01:30 on the
        // stored 20 January.
        EXPECT_EQ(DayNumber::ToDate(appointment->AppointmentDate.toDouble()), c.date);
        EXPECT_EQ(DayNumber::ToDateTime(appointment->AppointmentTime.toDouble()).time(), c.time);
    }
}

TEST_F(AppointmentDialogTest, SaveCopiesBothPagesAfterSwitchingTabsAndRunsTheStore)
{
    record->CallerName = QStringLiteral("Old caller");
    record->School1 = QStringLiteral("Old school");
    dialog.setAppointment(record);
    int stores = 0;
    // The store callback sees CallerName already copied, so it runs after the pages have copied
    // into the record.
    dialog.setStore([&] {
        ++stores;
        EXPECT_EQ(record->CallerName.toText(), "Nadia Haddad") << "the store sees the copied record";
    });
    dialog.show();

    lineBox(&dialog, "txtCallerName")->clear();
    type(lineBox(&dialog, "txtCallerName"), "Nadia Haddad");
    type(lineBox(&dialog, "txtMotherMobile"), "0501234567");
    // Arabic-Indic digits typed in a phone box are stored as ASCII digits, as checked below.
    type(lineBox(&dialog, "txtFatherMobile"), "٠٥٥٩٨٧");
    dialog.findChild<QDateEdit*>("txtDate")->setDate(QDate(2024, 5, 20));
    dialog.findChild<QTimeEdit*>("txtTime")->setTime(QTime(16, 45));
    // Switching to the notes tab hides the appointment page, so Save must also copy a page that is
    // not visible.
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(dialog.findChild<AppointmentNotesCtrl*>()->isVisible());
    EXPECT_FALSE(dialog.findChild<AppointmentContainerCtrl*>()->isVisible());
    type(lineBox(&dialog, "txtStudent2"), "Rami");
    type(lineBox(&dialog, "txtGrade2"), "5B");
    type(notesBox("txtNotes"), "Wants an afternoon class");
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(lineBox(&dialog, "txtCallerName")->text(), "Nadia Haddad");

    DialogScripts::Click(&dialog, "btnSave");

    EXPECT_TRUE(dialog.OK());
    EXPECT_EQ(stores, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(record->MotherMobile.toText(), "0501234567");
    EXPECT_EQ(record->FatherMobile.toText(), "055987") << "typed in Arabic-Indic digits";
    EXPECT_EQ(record->AppointmentDate.toDouble(), DayNumber::FromDate(QDate(2024, 5, 20)));
    // 16:45 is 1005 of the 1440 minutes in a day, about 0.6979.
    EXPECT_DOUBLE_EQ(record->AppointmentTime.toDouble(), (16 * 60 + 45) / 1440.0);
    EXPECT_EQ(record->NameOfStudent2.toText(), "Rami");
    EXPECT_EQ(record->Grade2.toText(), "5B");
    EXPECT_EQ(record->Notes.toText(), "Wants an afternoon class");
    // School1 was not typed over, so the loaded value survives the copy.
    EXPECT_EQ(record->School1.toText(), "Old school");
}

TEST_F(AppointmentDialogTest, EveryWayOfClosingWithoutSaveLeavesTheRecordAndOkUnset)
{
    // The Close button, Escape and the window's close box each get a fresh form and record.
    const std::pair<const char*, DialogScripts::Script> closings[] = {
        {"Close", DialogScripts::PressCancel()}, {"Escape", DialogScripts::PressEscape()},
        {"close box", DialogScripts::CloseBox()}};
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        auto kept = std::make_shared<Appointment>();
        kept->CallerName = QStringLiteral("Unchanged");
        FormAppointment closing;
        closing.setAppointment(kept);
        // Text is typed before closing, so any copy would show in the record.
        type(lineBox(&closing, "txtCallerName"), " typed");
        type(lineBox(&closing, "txtStudent1"), "typed");
        close(&closing);
        EXPECT_FALSE(closing.OK());
        EXPECT_EQ(kept->CallerName.toText(), "Unchanged");
        EXPECT_TRUE(kept->NameOfStudent1.isEmpty());
    }
}

TEST_F(AppointmentDialogTest, BoxesKeepTheirLimitsDigitsOnlyAndTheLetterCaseAsTyped)
{
    // Loaded values longer than the limits are cut on display: a 60-character school to 50 and a
    // 150-character caller to 100.
    record->School1 = QString(60, QLatin1Char('s'));
    record->CallerName = QString(150, QLatin1Char('c'));
    dialog.setAppointment(record);
    EXPECT_EQ(lineBox(&dialog, "txtSchool1")->text().size(), 50);
    EXPECT_EQ(lineBox(&dialog, "txtCallerName")->text().size(), 100);

    const struct {
        const char* box;
        QString typed;
        QString kept;
    } cases[] = {
        {"txtFatherMobile", "12345678901", "1234567890"},
        {"txtFax", "12ab3", "123"},
        {"txtGrade3", "abcdef", "abcde"},
        {"ttSuitableTime", "after four in the afternoon", "after four in the af"},
        {"txtFatherJob", "lower case engineer", "lower case engineer"},
        {"txtEMail", "ali@example.com", "ali@example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = lineBox(&dialog, c.box);
        box->clear();
        type(box, c.typed);
        // The box is left before reading, so any check that runs on leaving has already run.
        leave(box);
        EXPECT_EQ(box->text(), c.kept);
    }

    // 300 copies of one character, pasted into multi-line boxes, are cut to 250 in the second
    // student's notes and to 100 in the general notes.
    const QString pasted(300, QChar(0x0645));
    for (const auto& [box, limit] : {std::pair{"txtNotes2", 250}, std::pair{"txtNotes", 100}}) {
        notesBox(box)->insertPlainText(pasted);
        EXPECT_EQ(notesBox(box)->toPlainText(), pasted.left(limit)) << box;
    }
}

// Both pages edit the record they are given, and neither copies without one: the dialog's caller
// hears of it, named after the page.
TEST_F(AppointmentDialogTest, EachPageEditsTheAppointmentItWasGivenAndRaisesWithoutOne)
{
    AppointmentCtrl appointmentPage;
    AppointmentNotesCtrl notesPage;
    const std::pair<AppointmentPage*, const char*> pages[] = {{&appointmentPage, "AppointmentCtrl"},
                                                              {&notesPage, "AppointmentNotesCtrl"}};
    for (const auto& [page, name] : pages) {
        SCOPED_TRACE(name);
        // Before a record is set, both directions must raise ObjectRequired, with the page's class
        // name as the source.
        for (const bool fromUI : {true, false}) {
            try {
                page->UpdateData(fromUI);
                ADD_FAILURE() << "copied without a record";
            } catch (const AppError& error) {
                EXPECT_EQ(error.number(), AppError::ObjectRequired);
                EXPECT_EQ(error.source(), name);
            }
        }
        record->CallerName = QStringLiteral("Mrs Lane");
        record->School2 = QStringLiteral("Hill School");
        page->setAppointment(record);
        EXPECT_EQ(page->Appointment(), record);
        // Copying from the UI right after setting the record keeps its values, so the round trip
        // loses nothing.
        page->UpdateData(true);
        EXPECT_EQ(record->CallerName.toText(), "Mrs Lane");
        EXPECT_EQ(record->School2.toText(), "Hill School");
    }
    EXPECT_EQ(appointmentPage.findChild<QLineEdit*>("txtCallerName")->text(), "Mrs Lane");
    EXPECT_EQ(notesPage.findChild<QLineEdit*>("txtSchool2")->text(), "Hill School");
}

TEST_F(AppointmentDialogTest, AStoredPhoneNumberThatIsNotDigitsCannotBeShown)
{
    // A stored phone with a plus and spaces cannot go in a digits box, so setAppointment raises a
    // user message instead of showing it.
    record->HomePhone = QStringLiteral("+971 4 123");
    try {
        dialog.setAppointment(record);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.description(), "Invalid phone number format");
    }
}

TEST_F(AppointmentDialogTest, PageKeysInAnyFieldScrollTheHostAndAFocusedFieldIsBroughtIntoView)
{
    auto* page = new AppointmentCtrl();
    AppointmentContainerCtrl host(page);
    host.setAppointment(record);
    // The host is shorter than the page, so the vertical bar is enabled.
    host.resize(400, 160);
    host.show();
    // Waiting for exposure lets the layout size the host before the bar is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* bar = host.findChild<QScrollBar*>("scrolVert");
    ASSERT_TRUE(bar->isEnabled());

    // PageDown in the time box and PageUp in a phone box both move the host's bar, so the host
    // scrolls whichever field has the key.
    QTest::keyClick(page->findChild<QTimeEdit*>("txtTime"), Qt::Key_PageDown);
    const int afterDown = bar->value();
    EXPECT_GT(afterDown, 0);
    QTest::keyClick(lineBox(page, "txtFatherMobile"), Qt::Key_PageUp);
    EXPECT_LT(bar->value(), afterDown);

    // Back at the top, focusing the date box must scroll it into view once events have run.
    bar->setValue(0);
    host.activateWindow();
    page->findChild<QDateEdit*>("txtDate")->setFocus();
    QApplication::processEvents();
    EXPECT_GT(bar->value(), 0) << "the date field lies below the visible part";
}

TEST_F(AppointmentDialogTest, TheWheelStepsTheDateAndTimeOnlyWithTheFocusInThem)
{
    record->AppointmentDate = DayNumber::FromDate(QDate(2026, 12, 14));
    // 0.4375 of a day is 10:30.
    record->AppointmentTime = 0.4375;
    dialog.setAppointment(record);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* date = dialog.findChild<QDateEdit*>("txtDate");
    auto* time = dialog.findChild<QTimeEdit*>("txtTime");
    const auto shown = [&] { return std::make_pair(date->date(), time->time()); };
    const auto before = shown();
    ASSERT_EQ(before, std::make_pair(QDate(2026, 12, 14), QTime(10, 30)));

    for (QDateTimeEdit* box : {static_cast<QDateTimeEdit*>(date), static_cast<QDateTimeEdit*>(time)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Two notches down and one up over each unfocused box must change nothing and must not
        // take the focus.
        for (int notches : {-1, -1, 1})
            ScreenWheel::Turn(&dialog, box->mapTo(&dialog, box->rect().center()), notches);
        EXPECT_EQ(shown(), before);
        EXPECT_FALSE(box->hasFocus());
    }

    // A click gives the time box the focus; one notch must then change the time and leave the
    // date.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, time->mapTo(&dialog, time->rect().center()));
    ASSERT_TRUE(time->hasFocus());
    ASSERT_EQ(time->time(), QTime(10, 30));
    ScreenWheel::Turn(&dialog, time->mapTo(&dialog, time->rect().center()), 1);
    EXPECT_NE(time->time(), QTime(10, 30));
    EXPECT_EQ(date->date(), QDate(2026, 12, 14));
}

TEST_F(AppointmentDialogTest, CaptionsComeFromTheLanguageFileAndMissingOnesKeepTheirBuiltInTexts)
{
    // The shipped Arabic file gives the title, captions and tab texts, and the pages turn right to
    // left.
    useLanguage("Arabic", {{"appointment.ara", shippedFile("appointment.ara")}});
    FormAppointment arabic;
    EXPECT_EQ(arabic.windowTitle(), "موعد");
    EXPECT_EQ(arabic.findChild<QLabel*>("labCallerName")->text(), "اسم المتصل");
    EXPECT_EQ(arabic.findChild<QLabel*>("labSchool4")->text(), "المدرسة");
    EXPECT_EQ(arabic.findChild<QTabBar*>("TabStrip1")->tabText(1), "ملاحظات");
    EXPECT_TRUE(arabic.findChild<AppointmentCtrl*>()->isRightToLeft());
    const QWidget* caption = arabic.findChild<QWidget*>("labCallerName");
    // Before the form is shown, the caption already sits in the right half of the design width.
    EXPECT_GT(caption->x(), AppointmentCtrl::DesignWidth / 2) << "the captions stand on the right";
    // Shown, the page is wider than designed: the captions keep to its right edge, as they keep
    // to the left edge in English, and the title band spans it.
    arabic.show();
    QApplication::processEvents();
    const auto* page = arabic.findChild<AppointmentCtrl*>();
    ASSERT_GT(page->width(), AppointmentCtrl::DesignWidth);
    // Once shown, the caller caption ends 12 pixels from the page's right edge, and the title band
    // spans the full width at 15 pixels high.
    EXPECT_EQ(page->width() - caption->geometry().right() - 1, 12);
    EXPECT_EQ(page->findChild<QLabel*>("labTitle")->geometry(), QRect(0, 0, page->width(), 15));
    // Every caption of both pages, title bars and captions above or beside their boxes alike,
    // starts where the reading starts, so that one beside its box keeps clear of it.
    const QWidget* notes = arabic.findChild<AppointmentNotesCtrl*>();
    for (const QWidget* onePage : {static_cast<const QWidget*>(page), notes}) {
        for (const QLabel* label : onePage->findChildren<QLabel*>())
            EXPECT_EQ(side(label), Qt::AlignRight) << label->objectName().toStdString();
    }
    const auto* callerName = static_cast<const QLabel*>(caption);
    // The text's left edge is the label's right edge minus the text's width; it must stay at least
    // 3 pixels clear of the name box.
    const int textLeft = callerName->geometry().right() + 1 - callerName->fontMetrics().horizontalAdvance(callerName->text());
    EXPECT_GE(textLeft - page->findChild<QWidget*>("txtCallerName")->geometry().right() - 1, 3);

    // An English file with only the window title and one notes caption: those two texts change,
    // and every other text keeps its built-in value.
    useLanguage("English", {{"appointment.eng", "[Form]\ntitle=Enquiry\n[Notes]\nname2=Second child\n"}});
    FormAppointment partial;
    EXPECT_EQ(partial.windowTitle(), "Enquiry");
    // Keys the file lacks keep their design texts, including the leading space in the title bands.
    EXPECT_EQ(partial.findChild<QPushButton*>("btnSave")->text(), "&Save");
    EXPECT_EQ(partial.findChild<QTabBar*>("TabStrip1")->tabText(0), "Appointment");
    EXPECT_EQ(partial.findChild<AppointmentCtrl*>()->findChild<QLabel*>("labTitle")->text(), " Appointment");
    EXPECT_EQ(partial.findChild<QLabel*>("labHowDidYouHear")->text(), "How did you hear about us?");
    EXPECT_EQ(partial.findChild<QLabel*>("labName2")->text(), "Second child");
    EXPECT_EQ(partial.findChild<QLabel*>("labName3")->text(), "Name of student 3");
    EXPECT_EQ(partial.findChild<AppointmentNotesCtrl*>()->findChild<QLabel*>("labTitle")->text(), " Notes");
    for (const char* heading : {"labTitle", "labHowDidYouHear", "labAppointment"})
        EXPECT_EQ(titleSide(partial.findChild<AppointmentCtrl*>(), heading), Qt::AlignLeft) << heading;
    EXPECT_EQ(titleSide(partial.findChild<AppointmentNotesCtrl*>()), Qt::AlignLeft);
    EXPECT_TRUE(boxes.shown().empty());
}
