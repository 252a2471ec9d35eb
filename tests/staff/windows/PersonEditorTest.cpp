/*
 * Checks FormTeacher, the editor for teachers, employees and customers, with its General page
 * (TeacherGenCtrl) and salary page (TeacherSalCtrl). The tests cover the tabs and captions for
 * each kind and language, and a save that writes one row each to Teachers, T01 and SalaryInfo in
 * one transaction. They also cover refusals: an empty name, an amount that cannot be read, a date
 * out of range, a failed statement, or a change made in another copy. Each is reported once, and
 * the window and the typed values stay. Helpers list tab titles and combo entries, count the rows
 * in the three tables, and open an editor on a record. Other tests cover Enter and Escape, the
 * salary date list, how the pages copy their boxes into the record, and the New menu openers.
 */
#include "ActionManager.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "FormTeacher.h"
#include "ModuleActionHelper.h"
#include "NewPersonOpeners.h"
#include "QueryRows.h"
#include "RefusedSave.h"
#include "Settings.h"
#include "StaffWindowFixture.h"
#include "TeacherGenCtrl.h"
#include "TeacherSalCtrl.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PersonEditorTest : public StaffWindowFixture {
protected:
    static QStringList tabs(const QWidget* editor)
    {
        QStringList texts;
        auto* pages = control<QTabWidget>(editor, "tabPages");
        for (int index = 0; index < pages->count(); ++index)
            texts << pages->tabText(index);
        return texts;
    }

    static QStringList entries(const QComboBox* box)
    {
        QStringList texts;
        for (int index = 0; index < box->count(); ++index)
            texts << box->itemText(index);
        return texts;
    }

    // Returns three counts in order: Teachers, T01, SalaryInfo. "union all" keeps equal counts as
    // separate rows.
    static Lines tableCounts()
    {
        return rows("select count(*) from Teachers union all select count(*) from T01 union all "
                    "select count(*) from SalaryInfo");
    }

    // An editor on the record, shown as its opener shows it.
    static std::unique_ptr<FormTeacher> open(const std::shared_ptr<Teacher>& record)
    {
        auto editor = std::make_unique<FormTeacher>();
        editor->setTeacher(record);
        editor->show();
        return editor;
    }
};

TEST_F(PersonEditorTest, ANewPersonHasNoTimeOffPageAndAStoredOneHasAllThree)
{
    // A new record has no stored id, so the time-off page, which stores per-day rows keyed on that
    // id, is left out.
    EXPECT_EQ(tabs(open(person("", "")).get()), (QStringList{"General", "Salary Info"}));
    EXPECT_EQ(tabs(open(store("Ann", "Lee")).get()), (QStringList{"General", "Salary Info", "Time Off"}));
}

TEST_F(PersonEditorTest, CaptionsComeFromTheKindsLanguageFileWithBuiltInTexts)
{
    useLanguageFile(QStringLiteral("teacher.eng"), QStringLiteral("English"));
    const auto teacher = store("Ann", "Lee");
    teacher->setJobTitle(QStringLiteral("Head"));
    // The title is the kind's caption, then the job title, then the full name. An empty job title
    // leaves two spaces around the dash.
    EXPECT_EQ(open(teacher)->windowTitle(), QStringLiteral("Teacher: Head - Ann Lee"));
    teacher->setJobTitle(QString());
    EXPECT_EQ(open(teacher)->windowTitle(), QStringLiteral("Teacher:  - Ann Lee"));
    EXPECT_EQ(open(person("", ""))->windowTitle(), QStringLiteral("New Teacher"));
    // No employee or customer file in the folder: the built-in texts stay; a customer has no caption.
    const auto customer = open(person("", "", Teacher::KindCustomer));
    EXPECT_EQ(customer->windowTitle(), QString());
    EXPECT_EQ(control<QPushButton>(customer.get(), "btnSave")->text(), QStringLiteral("&Save"));
    EXPECT_EQ(control<QPushButton>(customer.get(), "btnCancel")->text(), QStringLiteral("&Close"));
    EXPECT_EQ(open(person("", "", Teacher::KindEmployee))->windowTitle(), QStringLiteral("New Employee"));
    EXPECT_EQ(control<QLabel>(customer.get(), "labNameID")->text(), QStringLiteral("Customer ID"));
}

TEST_F(PersonEditorTest, ACustomersEditorHasAnEmptyCaptionWhateverItsLanguageFile)
{
    const auto stored = store("Cy", "Buyer", Teacher::KindCustomer);
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        useLanguageFile(QStringLiteral("customer.") + (QLatin1String(language) == "English" ? "eng" : "ara"),
                        QLatin1String(language));
        // The title stays empty for both a new and a stored customer, even with a customer
        // language file loaded.
        EXPECT_EQ(open(person("", "", Teacher::KindCustomer))->windowTitle(), QString());
        EXPECT_EQ(open(stored)->windowTitle(), QString());
    }
}

TEST_F(PersonEditorTest, ArabicTextsAndReadingDirectionReachThePages)
{
    useLanguageFile(QStringLiteral("employee.ara"), QStringLiteral("Arabic"));
    const auto editor = open(person("", "", Teacher::KindEmployee));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("موظف جديد"));
    // The Arabic file also turns the editor right-to-left, and that direction reaches the pages.
    EXPECT_EQ(editor->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(control<QLabel>(editor.get(), "labNameID")->text(), QStringLiteral("رقم الموظف"));
    EXPECT_EQ(control<QLabel>(editor.get(), "labBasicSalary")->text(), QStringLiteral("الراتب الأساسي"));
    EXPECT_EQ(entries(control<QComboBox>(editor.get(), "cmbSex")), (QStringList{"ذكر", "أنثى"}));
}

// Builds the General page for a new and a stored person in each language. All 25 visible controls
// must lie inside the page, be at least as tall as they need, and never overlap.
TEST_F(PersonEditorTest, TheGeneralPagesCaptionsAndBoxesEachHaveTheirOwnPlaceInEveryLanguage)
{
    for (const char* language : {"English", "Arabic"}) {
        useLanguageFile(QStringLiteral("teacher.") + (QLatin1String(language) == "English" ? "eng" : "ara"),
                        QLatin1String(language));
        for (const auto& record : {person("", ""), store("Ann", "Lee")}) {
            SCOPED_TRACE(std::string(language) + (record->id() ? ": stored" : ": new"));
            const auto editor = open(record);
            QCoreApplication::processEvents();
            auto* page = control<QWidget>(editor.get(), "GenCtrl");
            ASSERT_TRUE(page->isVisible());
            QList<QWidget*> controls;
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible())
                    controls << child;
            }
            // The test expects exactly 25 visible direct children. If a control is added or
            // hidden, this count must change with it.
            ASSERT_EQ(controls.size(), 25);
            for (qsizetype first = 0; first < controls.size(); ++first) {
                const QRect place = controls[first]->geometry();
                EXPECT_TRUE(page->rect().contains(place)) << qPrintable(controls[first]->objectName());
                // The height it asks for, or the one it was fixed at.
                const int least = controls[first]->minimumHeight() > 0 ? controls[first]->minimumHeight()
                                                                       : controls[first]->minimumSizeHint().height();
                EXPECT_GE(place.height(), least) << qPrintable(controls[first]->objectName());
                for (qsizetype second = first + 1; second < controls.size(); ++second)
                    EXPECT_FALSE(place.intersects(controls[second]->geometry()))
                        << qPrintable(controls[first]->objectName() + " lies over " + controls[second]->objectName());
            }
            // Each caption stands on its box's line, on the side where the reading starts.
            const QWidget* qualification = control<QWidget>(page, "txtQualification");
            const QWidget* start = control<QWidget>(page, "txtDateStart");
            const QWidget* caption = control<QWidget>(page, "labDateStart");
            // The start date box sits below the qualification box. Its caption's vertical span
            // contains the box's middle, and the caption is on the right only in Arabic.
            EXPECT_GT(start->geometry().top(), qualification->geometry().bottom());
            EXPECT_TRUE(caption->geometry().top() <= start->geometry().center().y()
                        && start->geometry().center().y() <= caption->geometry().bottom());
            EXPECT_EQ(caption->geometry().center().x() > start->geometry().center().x(),
                      QLatin1String(language) == "Arabic");
        }
    }
}

// The name is trimmed, inner runs of spaces are collapsed, and each word is capitalized, so "  ann
// marie " is stored as "Ann Marie". After a save the dialog is accepted and hidden, and the record
// gets an id.
TEST_F(PersonEditorTest, SavingANewPersonStoresOneRowPerTableAndHidesTheWindow)
{
    const auto record = person("", "", Teacher::KindEmployee);
    const auto editor = open(record);
    type(editor.get(), "txtFirstname", QStringLiteral("  ann   marie "));
    type(editor.get(), "txtSurname", QStringLiteral("lee"));
    type(editor.get(), "txtPhonehome", QStringLiteral("0123"));
    control<QComboBox>(editor.get(), "cmbMarried")->setCurrentIndex(1);
    // The job title box is on the salary page, which is made current before typing into it.
    control<QTabWidget>(editor.get(), "tabPages")->setCurrentIndex(1);
    type(editor.get(), "txtJobTitle", QStringLiteral("Bursar"));
    click(editor.get(), "btnSave");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_GT(record->id(), 0);
    EXPECT_EQ(record->tflag().toInt(), Teacher::KindEmployee);
    EXPECT_EQ(rows(QStringLiteral("select firstname, surname, phonehome, tflag, "
                                  "(select t01 from T01 where tid=Teachers.id), "
                                  "(select JobTitle from SalaryInfo where teacherid=Teachers.id) "
                                  "from Teachers where id=%1")
                       .arg(record->id())),
              Lines{"Ann Marie|Lee|0123|1|1|Bursar"});
    // One row in each of the three tables shows a single save wrote all three.
    EXPECT_EQ(tableCounts(), (Lines{"1", "1", "1"}));
}

// With no surname, the message shows and nothing is written. The window stays open and not
// accepted, and it keeps what was typed.
TEST_F(PersonEditorTest, AnEmptySurnameIsReportedAndNothingIsStoredOrLost)
{
    const auto editor = open(person("", ""));
    type(editor.get(), "txtFirstname", QStringLiteral("Ann"));
    type(editor.get(), "txtEmail", QStringLiteral("ann@school.example"));
    click(editor.get(), "btnSave");
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts().front().contains(QLatin1String("Enter firstname and surname.")));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtFirstname")->text(), QStringLiteral("Ann"));
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtEmail")->text(), QStringLiteral("ann@school.example"));
    EXPECT_EQ(tableCounts(), (Lines{"0", "0", "0"}));
}

TEST_F(PersonEditorTest, AFailedSaveRollsBackKeepsTheWindowAndTheNextSaveInsertsOnce)
{
    const auto record = person("", "");
    const auto editor = open(record);
    type(editor.get(), "txtFirstname", QStringLiteral("Ann"));
    type(editor.get(), "txtSurname", QStringLiteral("Lee"));
    // The insert into SalaryInfo comes after the person's row is written. Failing it tests that
    // the whole transaction rolls back.
    failStatementsContaining(QStringLiteral("insert into SalaryInfo"));
    click(editor.get(), "btnSave");
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts().front().contains(QLatin1String("injected failure")));
    EXPECT_TRUE(editor->isVisible());
    // After the rollback the record's id is back to 0, the tables are empty, and no transaction is
    // left open. So the retry inserts once, with no duplicate from the first attempt.
    EXPECT_EQ(record->id(), 0);
    EXPECT_EQ(tableCounts(), (Lines{"0", "0", "0"}));
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    ModuleActionHelper::GetConnection().setStatementHook({});
    click(editor.get(), "btnSave");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_GT(record->id(), 0);
    EXPECT_EQ(tableCounts(), (Lines{"1", "1", "1"}));
}

TEST_F(PersonEditorTest, ARefusedOrFailedSaveOfAStoredPersonIsReportedOnceAndKeepsTheWindow)
{
    // The main window's timer ticks while the box waits for the user, as in the running program.
    boxes.whileShown([] { ErrorManager::instance().HandleErrorsOf([] {}); });
    // What goes wrong between the opening and the save: another copy of the program saves or
    // deletes the person, or the database refuses a statement after the person's own row.
    const SaveMishap mishaps[] = {
        {"saved by another copy", "update Teachers set rowversion=rowversion+1 where id=%1", nullptr,
         "was changed in another copy of the program"},
        {"deleted by another copy", "update Teachers set [deleted]=true where id=%1", nullptr, "no longer exists"},
        {"refused by the database", nullptr, "update T01 set", "disk I/O error"},
    };
    // Takes a snapshot of all three tables, so a refused save can be shown to have changed
    // nothing.
    const auto stored = [] { return TableRows({"Teachers", "T01", "SalaryInfo"}); };
    for (const auto& m : mishaps) {
        SCOPED_TRACE(m.name);
        const auto record = store("Ann", "Lee");
        const auto editor = open(record);
        type(editor.get(), "txtSurname", QStringLiteral("Changed"));
        // The other copy's change is written after the editor opened, so the editor still holds
        // the old row version.
        if (m.anotherCopy)
            inAnotherCopy(QString::fromLatin1(m.anotherCopy).arg(record->id()));
        const Lines before = stored();
        ASSERT_TRUE(SaveReportedOnce(boxes, ModuleActionHelper::GetConnection(), m.failing, m.message,
                                     [&] { click(editor.get(), "btnSave"); }));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(control<QLineEdit>(editor.get(), "txtSurname")->text(), QStringLiteral("Changed"));
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(PersonEditorTest, EnterSavesAndEscapeClosesWithoutStoring)
{
    const auto stored = store("Ann", "Lee");
    const auto escaped = open(stored);
    type(escaped.get(), "txtSurname", QStringLiteral("Changed"));
    // Escape hides the editor and changes neither the record nor its row.
    QTest::keyClick(escaped.get(), Qt::Key_Escape);
    EXPECT_FALSE(escaped->isVisible());
    EXPECT_EQ(stored->Surname(), QStringLiteral("Lee"));
    EXPECT_EQ(rows("select surname from Teachers"), Lines{"Lee"});

    const auto entered = open(stored);
    type(entered.get(), "txtSurname", QStringLiteral("Changed"));
    // Return in a text box saves. The surname is stored and rowversion moves from 0 to 1.
    QTest::keyClick(control<QLineEdit>(entered.get(), "txtSurname"), Qt::Key_Return);
    EXPECT_FALSE(entered->isVisible());
    EXPECT_EQ(rows("select surname, rowversion from Teachers"), Lines{"Changed|1"});
}

// The list offers 60 months, January 2020 to December 2024, on the stored date's day of the month.
// A stored date outside that range is added first, which makes 61 entries, and a save keeps it.
TEST_F(PersonEditorTest, TheSalaryDateListOffersFiveYearsAndKeepsAStoredDateOutsideThem)
{
    const auto stored = store("Ann", "Lee");
    const double june2007 = DayNumber::FromDate(QDate(2007, 6, 15));
    stored->setSalaryDate(Variant::FromDate(june2007));
    const auto editor = open(stored);
    auto* dates = control<QComboBox>(editor.get(), "cmbSalaryDate");
    const QStringList offered = entries(dates);
    ASSERT_EQ(offered.size(), 61);
    EXPECT_EQ(offered.front(), QStringLiteral("15 Jun 2007"));
    EXPECT_EQ(offered.at(1), QStringLiteral("15 Jan 2020"));
    EXPECT_EQ(offered.back(), QStringLiteral("15 Dec 2024"));
    EXPECT_EQ(dates->currentText(), QStringLiteral("15 Jun 2007"));
    click(editor.get(), "btnSave");
    // The stored day number is the one the record held for 15 June 2007, so the save did not
    // change the out-of-range date.
    EXPECT_EQ(rows("select SalaryDate from SalaryInfo"), Lines{"39248"});

    stored->setSalaryDate(Variant::FromDate(DayNumber::FromDate(QDate(2024, 3, 15))));
    const auto again = open(stored);
    auto* thisYear = control<QComboBox>(again.get(), "cmbSalaryDate");
    // A date inside the range is already one of the 60 entries, so nothing is added.
    EXPECT_EQ(thisYear->count(), 60);
    EXPECT_EQ(thisYear->currentText(), QStringLiteral("15 Mar 2024"));
    // StringToDate turns an entry's text back into the same day number that FromDate gives.
    EXPECT_EQ(TeacherSalCtrl::StringToDate(QStringLiteral("15 Mar 2024")), DayNumber::FromDate(QDate(2024, 3, 15)));
    // A new person has no salary date: none is chosen.
    EXPECT_EQ(control<QComboBox>(open(person("", "")).get(), "cmbSalaryDate")->currentIndex(), -1);
}

// Each case gives a locale, the text typed into the tax box, whether the save should store it, and
// the value expected in the table.
struct AmountCase {
    const char* locale;
    const char* typed;
    bool stored;
    const char* amount;
};

TEST_F(PersonEditorTest, AmountsAreReadInTheRegionalFormAndNeverLoseTheirDecimalMark)
{
    // In en_US a comma is not a decimal mark, so "12,50" is refused rather than read as 1250. The
    // same holds for "1.250" in de_DE. An empty box stores 0.
    const AmountCase cases[] = {{"en_US", "12.50", true, "12.5"}, {"en_US", "12,50", false, ""},
                                {"de_DE", "12,50", true, "12.5"}, {"de_DE", "1.250", false, ""},
                                {"de_DE", "", true, "0"}};
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        useLocale(c.locale);
        // The tables are emptied so each case's count starts from zero.
        execute("delete from Teachers");
        execute("delete from SalaryInfo");
        const auto editor = open(person("Ann", "Lee"));
        // The placeholder of an empty box is zero in the regional form.
        EXPECT_EQ(control<QLineEdit>(editor.get(), "txtTax")->placeholderText(),
                  QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("00"));
        control<QLineEdit>(editor.get(), "txtTax")->setText(QLatin1String(c.typed));
        const qsizetype reported = boxes.prompts().size();
        click(editor.get(), "btnSave");
        if (c.stored) {
            EXPECT_EQ(boxes.prompts().size(), reported);
            EXPECT_EQ(rows("select Tax from SalaryInfo"), Lines{c.amount});
        } else {
            EXPECT_EQ(rows("select count(*) from Teachers union all select count(*) from SalaryInfo"),
                      (Lines{"0", "0"}));
            EXPECT_TRUE(editor->isVisible());
        }
    }
    // Only the two refused cases show a message.
    EXPECT_EQ(boxes.prompts().size(), 2);
}

TEST_F(PersonEditorTest, ASalaryDateOnNoDayIsRefusedNamingItsBoxInTheInterfaceLanguage)
{
    const struct {
        const char* language;
        const char* file;
        const char* caption;
    } cases[] = {{"English", nullptr, "Salary date"}, {"Arabic", "employee.ara", "تاريخ الراتب"}};
    // Year 10000 is past 9999, so this date is out of range.
    const double yearTenThousand = DayNumber::FromDate(QDate(10000, 1, 15));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        if (c.file)
            useLanguageFile(QLatin1String(c.file), QLatin1String(c.language));
        const auto record = store("Eve", "Stone", Teacher::KindEmployee);
        const Lines stored = rows("select SalaryDate from SalaryInfo order by rowid");
        // A date written by another program: the list keeps it so that a save does not drop it.
        record->setSalaryDate(Variant::FromDate(yearTenThousand));
        const auto editor = open(record);
        const qsizetype before = boxes.prompts().size();
        click(editor.get(), "btnSave");
        EXPECT_EQ(boxes.prompts().size(), before + 1);
        // Only the first line of the message is compared. It names the salary date box by its
        // caption in the interface language.
        EXPECT_EQ(boxes.prompts().value(before).section('\n', 0, 0),
                  "Error: " + QString::fromUtf8(c.caption) + " must be a date from 1 January 100 to 31 December 9999.");
        EXPECT_TRUE(editor->isVisible());
        // The refused save leaves the stored salary date as it was.
        EXPECT_EQ(rows("select SalaryDate from SalaryInfo order by rowid"), stored);
    }
}

// Each bad amount is refused on its own, naming its box's caption and moving focus to that box.
// These include NaN, infinities, "1e400", which overflows a double, and repeated separators. Each
// box is then set to "7.5", so only one box is bad at a time, and the final save stores all six.
TEST_F(PersonEditorTest, AnAmountThatIsNoNumberIsRefusedNamingItsBoxAndNothingIsStored)
{
    useLocale("en_US");
    const struct {
        const char* box;
        const char* typed;
        const char* label;
    } cases[] = {
        {"txtBasicSalary", "NaN", "Basic salary"}, {"txtTax", "inf", "Tax (IRG)"},
        {"txtLoan", "-inf", "Loan"},               {"txtBonus", "twelve", "Bonus"},
        {"txtAdvance", "1e400", "Advance"},        {"txtNetSalary", "1,2,3", "Net Salary Amount"},
    };
    const auto editor = open(person("Ann", "Lee"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = control<QLineEdit>(editor.get(), c.box);
        box->setText(QLatin1String(c.typed));
        const qsizetype reported = boxes.prompts().size();
        click(editor.get(), "btnSave");
        ASSERT_EQ(boxes.prompts().size(), reported + 1);
        EXPECT_EQ(boxes.prompts().last().section('\n', 0, 0),
                  QStringLiteral("Error: Invalid numeric format - ") + QLatin1String(c.label));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->focusWidget(), box);
        EXPECT_EQ(tableCounts(), (Lines{"0", "0", "0"}));
        box->setText(QStringLiteral("7.5"));
    }
    click(editor.get(), "btnSave");
    EXPECT_EQ(rows("select BasicSalary, Tax, Loan, Bonus, Advance, NetSalary from SalaryInfo"),
              Lines{"7.5|7.5|7.5|7.5|7.5|7.5"});
}

TEST_F(PersonEditorTest, TheGeneralPageShowsANewPersonsDefaults)
{
    const auto editor = open(person("", ""));
    // With no record kind set, the number's caption is "Teacher ID".
    EXPECT_EQ(control<QLabel>(editor.get(), "labNameID")->text(), QStringLiteral("Teacher ID"));
    EXPECT_EQ(control<QComboBox>(editor.get(), "cmbMarried")->currentText(), QStringLiteral("Single"));
    EXPECT_EQ(control<QComboBox>(editor.get(), "cmbSex")->currentText(), QStringLiteral("male"));
    EXPECT_EQ(control<QComboBox>(editor.get(), "cmbMarried")->count(), 3);
    // The number takes five digits and nothing else.
    type(editor.get(), "txtEmploeeId", QStringLiteral("12a34567"));
    // The number box is a composite, so its inner line edit is read. Letters are dropped and only
    // five digits are kept: "12a34567" becomes "12345".
    EXPECT_EQ(control<QWidget>(editor.get(), "txtEmploeeId")->findChild<QLineEdit*>()->text(), QStringLiteral("12345"));
    // Qualification and emergency name keep their letter case.
    type(editor.get(), "txtEmName", QStringLiteral("mcDonald"));
    // These two boxes are not capitalized the way the name boxes are.
    EXPECT_EQ(control<QLineEdit>(editor.get(), "txtEmName")->text(), QStringLiteral("mcDonald"));
}

TEST_F(PersonEditorTest, OnceARecordIsSetTheNumberLabelNamesItsKindAndTheListsHoldEveryChoice)
{
    // A teacher file that names the number its own way and lacks one marital status, applied
    // before the record is set, as the editor applies it.
    QFile file(filePath(QStringLiteral("lang/teacher.eng")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nteacher_id=Staff number\nms_single=Unmarried\nms_divorced=Divorced\n"
               "gender_male=Man\ngender_female=Woman\n");
    file.close();
    Settings::instance().setLanguageUsed(QStringLiteral("English"));
    const struct {
        const char* name;
        qint32 kind;
        const char* label;
    } cases[] = {
        {"teacher", Teacher::KindTeacher, "Staff number"},
        {"employee", Teacher::KindEmployee, "Employee ID"},
        {"customer", Teacher::KindCustomer, "Customer ID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeacherGenCtrl page;
        page.setLangSet(LanguageTexts::ForWindow(QStringLiteral("teacher")).File());
        // Before a record is set, the label shows the file's text for teachers.
        EXPECT_EQ(control<QLabel>(&page, "labNameID")->text(), QStringLiteral("Staff number"));
        const auto record = person("Ann", "Lee", c.kind);
        record->setMarried(2);
        record->setSex(1);
        // Setting the same record twice checks that the lists are filled once and not added to.
        for (int round = 0; round < 2; ++round)
            page.setTeacher(record);
        // The file's wording is kept for teachers only. Employees and customers get their own
        // built-in labels.
        EXPECT_EQ(control<QLabel>(&page, "labNameID")->text(), QLatin1String(c.label));
        // Entries present in the file replace the built-in texts. The married entry, which the
        // file lacks, keeps its built-in "Married".
        EXPECT_EQ(entries(control<QComboBox>(&page, "cmbMarried")), (QStringList{"Unmarried", "Married", "Divorced"}));
        EXPECT_EQ(entries(control<QComboBox>(&page, "cmbSex")), (QStringList{"Man", "Woman"}));
        EXPECT_EQ(control<QComboBox>(&page, "cmbMarried")->currentIndex(), 2);
        EXPECT_EQ(control<QComboBox>(&page, "cmbSex")->currentIndex(), 1);
    }
    // The shipped Arabic file names each kind in Arabic.
    useLanguageFile(QStringLiteral("teacher.ara"), QStringLiteral("Arabic"));
    TeacherGenCtrl page;
    page.setLangSet(LanguageTexts::ForWindow(QStringLiteral("teacher")).File());
    page.setTeacher(person("", "", Teacher::KindCustomer));
    EXPECT_EQ(control<QLabel>(&page, "labNameID")->text(), QStringLiteral("رقم العميل"));
}

TEST_F(PersonEditorTest, ThePagesGiveThePersonWithWhatTheirBoxesHold)
{
    const auto record = store("Ann", "Lee");
    const auto editor = open(record);
    type(editor.get(), "txtSurname", QStringLiteral("lane"));
    control<QComboBox>(editor.get(), "cmbSex")->setCurrentIndex(1);
    type(editor.get(), "txtJobTitle", QStringLiteral("Bursar"));
    type(editor.get(), "txtBonus", QStringLiteral("12"));
    // Typing alone leaves the record unchanged; the pages copy their boxes into it only when asked
    // for the record.
    EXPECT_EQ(record->Surname(), QStringLiteral("Lee")) << "typing alone changes nothing";

    // Asking a page for its record copies that page's boxes into it, so the surname comes back
    // capitalized as "Lane".
    const std::shared_ptr<Teacher> general = editor->findChild<TeacherGenCtrl*>()->Teacher();
    EXPECT_EQ(general, record);
    EXPECT_EQ(record->Surname(), QStringLiteral("Lane"));
    EXPECT_EQ(record->Sex(), 1);
    EXPECT_EQ(editor->findChild<TeacherSalCtrl*>()->Teacher(), record);
    EXPECT_EQ(record->JobTitle().toText(), QStringLiteral("Bursar"));
    EXPECT_EQ(record->Bonus().toDouble(), 12);
    EXPECT_EQ(rows("select surname from Teachers"), Lines{"Lee"}) << "nothing is stored";
}

// Saving the General page by itself uses the same refusals and the same transaction as the
// editor's save. A refused save still copies the boxes into the record, a failed save rolls back
// and leaves the record new, and saving a stored person updates its rows instead of adding more.
TEST_F(PersonEditorTest, TheGeneralPageStoresThePersonByItselfInOneTransaction)
{
    TeacherGenCtrl page;
    const auto record = person("", "", Teacher::KindEmployee);
    page.setTeacher(record);
    type(&page, "txtFirstname", QStringLiteral("ann"));
    page.Save();
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts().front().contains(QLatin1String("Enter firstname and surname.")));
    EXPECT_EQ(record->FirstName(), QStringLiteral("Ann")) << "the copied boxes stay in the person";
    EXPECT_EQ(record->id(), 0);
    EXPECT_EQ(tableCounts(), (Lines{"0", "0", "0"}));

    type(&page, "txtSurname", QStringLiteral("lee"));
    failStatementsContaining(QStringLiteral("insert into SalaryInfo"));
    page.Save();
    EXPECT_EQ(boxes.prompts().size(), 2);
    EXPECT_EQ(record->id(), 0) << "the rollback leaves the person new";
    EXPECT_EQ(tableCounts(), (Lines{"0", "0", "0"}));

    ModuleActionHelper::GetConnection().setStatementHook({});
    page.Save();
    EXPECT_EQ(boxes.prompts().size(), 2);
    ASSERT_GT(record->id(), 0);
    EXPECT_EQ(rows(QStringLiteral("select firstname, surname, tflag from Teachers where id=%1").arg(record->id())),
              Lines{"Ann|Lee|1"});
    EXPECT_EQ(tableCounts(), (Lines{"1", "1", "1"}));
    page.Save();
    EXPECT_EQ(tableCounts(), (Lines{"1", "1", "1"})) << "a stored person is updated";
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
}

TEST_F(PersonEditorTest, ADayOrMonthTypedIntoTheEmptyStartDateIsTakenAndStored)
{
    // The fixture restores the default locale afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* what;
        QDateTimeEdit::Section section;
        const char* typed;
        QDate taken;
    } cases[] = {
        {"day", QDateTimeEdit::DaySection, "15", QDate(1899, 12, 15)},
        {"month", QDateTimeEdit::MonthSection, "3", QDate(1899, 3, 30)},
        {"year", QDateTimeEdit::YearSection, "2024", QDate(2024, 12, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto record = person("Ann", "Lee");
        const auto editor = open(record);
        auto* start = control<QDateEdit>(editor.get(), "txtDateStart");
        // An empty start date shows 30 December 1899. A typed part keeps the other parts from that
        // date: day 15 gives 15 Dec 1899, month 3 gives 30 Mar 1899, and year 2024 gives 30 Dec
        // 2024.
        ASSERT_EQ(start->date(), QDate(1899, 12, 30));
        start->setFocus();
        start->setSelectedSection(c.section);
        QTest::keyClicks(start, c.typed);
        // The typed part is stored with the click that leaves the box for Save.
        click(editor.get(), "btnSave");
        EXPECT_EQ(start->date(), c.taken);
        EXPECT_EQ(record->ContractStart(), DayNumber::FromDate(c.taken));
    }
}

TEST_F(PersonEditorTest, TheNewMenuOpenersGiveTheEditorANewRecordOfTheirKind)
{
    std::vector<std::pair<QString, QString>> seen;
    for (int round = 0; round < 3; ++round) {
        // Three queued handlers record each dialog's title and whether it has an owner, then close
        // it unsaved.
        dialogs.queue([&seen](QDialog* dialog) {
            seen.emplace_back(dialog->windowTitle(), dialog->parentWidget() ? QStringLiteral("owned") : QStringLiteral("free"));
            dialog->reject();
        });
    }
    QWidget owner;
    ActionManager::instance().Execute(QStringLiteral("New Teacher"), Variant::FromObject(&owner));
    Module1::AddNewEmployee();
    Module1::AddNewCustomer();
    // The action run through the action manager gets an owner. The direct employee and customer
    // openers create ownerless editors, and the customer's editor has an empty title.
    EXPECT_EQ(seen, (std::vector<std::pair<QString, QString>>{
                        {"New Teacher", "owned"}, {"New Employee", "free"}, {"", "free"}}));
}

}
