/*
 * Tests that the student list, the class chooser, the student card and the marks dialog store
 * nothing for a class that another copy of the program marks deleted while the window still shows
 * it, and that each refusal is one message box, in English and in Arabic. Ann is student 1; the
 * fixture gives her marks in Running and Finished. deleteInAnotherCopy writes the soft deletes
 * another copy's class list makes, and annsRows takes a snapshot before and after a click. Modal
 * dialogs are driven by scripts queued on dialogs. Tests that loop over languages undo the
 * deletion at the end of each pass.
 */
#include "AnotherCopy.h"
#include "DialogScripts.h"
#include "FormManager.h"
#include "FormStudent.h"
#include "MessageBoxRecorder.h"
#include "Settings.h"
#include "StudentForms.h"
#include "StudentListFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>

namespace {

// Another copy of the program deletes a class while this copy's student list, its class chooser
// or its marks dialog still shows it.
class ClassDeletedElsewhereTest : public StudentListFixture {
protected:
    ClassDeletedElsewhereTest()
    {
        // Registers the student forms before any test asks for one by name.
        StudentForms::Register();
        // Gives student 1 a mark of 50 in Running and 60 in Finished, so the marks dialog opens on
        // a stored row and annsRows has marks to compare.
        execute(QStringLiteral("insert into Exams (idstudent, idclass, score) values (1, %1, 50), (1, %2, 60)")
                    .arg(running)
                    .arg(finished));
    }
    ~ClassDeletedElsewhereTest() override
    {
        // A test may leave the marks dialog or the card open; window gives null for one that is
        // not there, and deleting null does nothing.
        for (const char* name : {"FormMarksCert", "FormStudent"})
            delete window(QLatin1String(name));
    }

    static QWidget* window(const QString& name)
    {
        // Forms started by name are looked up here among the top-level widgets; the first with a
        // matching object name wins, and null means none is open.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return top;
        }
        return nullptr;
    }

    void useLanguage(const char* language)
    {
        // Any language but Arabic leaves the settings alone, so the English pass runs on whatever
        // the fixture set up.
        if (QByteArray(language) != "Arabic")
            return;
        // For Arabic, the language is set and both student language files are copied into the
        // test's lang folder; a failed copy fails the test and returns from this method.
        Settings::instance().setLanguageUsed(QStringLiteral("Arabic"));
        for (const char* file : {"student.ara", "students.ara"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/") + file, filePath(QStringLiteral("lang/") + file)));
    }

    // The other copy deletes the class as its class list does.
    void deleteInAnotherCopy(qint32 classId) const
    {
        // Attendance, class changes, enrolments and marks of the class are marked deleted before
        // the class row itself; for class id 3 the first statement reads "update Attendance set
        // deleted=true where idclass=3".
        QStringList statements;
        for (const char* table : {"Attendance", "ClassChanges", "StudentClass", "Exams"})
            statements << QStringLiteral("update %1 set deleted=true where idclass=%2").arg(QLatin1String(table)).arg(classId);
        statements << QStringLiteral("update Classes set deleted=true where id=%1").arg(classId);
        AnotherCopy::Save(databasePath(), statements);
    }

    // Everything stored of Ann's enrolments and marks, and her row's version.
    static Lines annsRows()
    {
        // Each row is tagged 'class' or 'marks' and taken in rowid order, so an added, changed or
        // undeleted row shows up in a comparison. The last line is Ann's rowversion, so a save
        // that bumps it shows up too.
        Lines stored = rows("select 'class', idclass, deleted from StudentClass where idstudent=1 order by rowid");
        for (const std::string& row : rows("select 'marks', idclass, score, deleted from Exams where idstudent=1 order by rowid"))
            stored.push_back(row);
        // front() needs Ann's row to exist.
        stored.push_back(rows("select rowversion from Students where id=1").front());
        return stored;
    }

    static QStringList shownClasses(QTreeView* list)
    {
        QStringList names;
        // Only the first column is read, and the names are sorted so comparisons do not depend on
        // the order the pane shows.
        for (int row = 0; row < rowCount(list); ++row)
            names << text(list, row, 0);
        names.sort();
        return names;
    }

    // Opens Edit Marks on Ann's row of the class in the list's class pane.
    static QWidget* openMarks(FormStudentList* list, const QString& level)
    {
        QTreeView* pane = classes(list);
        // Every row whose level matches is double-clicked, which opens the marks dialog on Ann's
        // row of that class. If no row matches, nothing opens and the method returns null.
        for (int row = 0; row < rowCount(pane); ++row) {
            if (text(pane, row, 0) == level)
                emit pane->doubleClicked(pane->model()->index(row, 0));
        }
        return window(QStringLiteral("FormMarksCert"));
    }

    // A button's caption as the user reads it, without the mark of its access key.
    static QString buttonText(QWidget* window, const char* name)
    {
        // "&Cancel" becomes "Cancel", the form in which the message names the button.
        return window->findChild<QPushButton*>(QLatin1String(name))->text().remove(QLatin1Char('&'));
    }

    // The card refuses to save the list's odd phone numbers, which are there for its search.
    void annHasAPhoneTheCardTakes() { execute("update Students set phonehome='5000' where id=1"); }

    // Opens the card on Ann from the list, types a first name on it, and enrols her there into the
    // first class the chooser offers, which another copy deletes while it is shown when asked to.
    QWidget* enrolOnCard(FormStudentList* list, const QString& firstName, std::optional<qint32> deletedMeanwhile)
    {
        // The list's edit action opens the card on the selected student; if no card appears the
        // method returns null.
        select(list, "Ann");
        list->findChild<QAction*>("edit")->trigger();
        QWidget* card = window(QStringLiteral("FormStudent"));
        if (!card)
            return nullptr;
        card->findChild<QWidget*>("ctrlGeneral")->findChild<QLineEdit*>("txtFirstName")->setText(firstName);
        // The script is queued before the click on btnClass so it runs inside the modal chooser.
        // It runs after the chooser has listed its classes and before Select, so a deletion here
        // happens while the deleted class is still shown. The reference captures hold because the
        // script runs within the click below.
        dialogs.queue([&](QDialog* chooser) {
            if (deletedMeanwhile)
                deleteInAnotherCopy(*deletedMeanwhile);
            // Row 0 is the first class the chooser offers.
            setCurrentRow(chooser->findChild<QTreeView*>("lstClasses"), 0);
            DialogScripts::Click(chooser, "btnSelect");
        });
        QTest::mouseClick(card->findChild<QPushButton*>("btnClass"), Qt::LeftButton);
        return card;
    }

    static QStringList cardClasses(QWidget* card)
    {
        // The card's own tree lists Ann's classes, including ones chosen on the card and not yet
        // saved.
        auto* list = card->findChild<QWidget*>("ctrlGeneral")->findChild<QTreeWidget*>("lstClasses");
        QStringList names;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            names << list->topLevelItem(row)->text(0);
        names.sort();
        return names;
    }

    // Records the prompts of the message boxes shown; tests compare the count before and after a
    // click, so prompts from earlier passes do not count.
    MessageBoxRecorder boxes;
};

// English words at index 0, Arabic at 1; tests check that the prompt contains them, not that it
// equals them.
const QString MarksRefused[] = {
    "The class \"Running\" no longer exists: another copy of the program deleted it after you opened the marks, so "
    "nothing was saved, and nothing can be stored for it any more. Close the marks with Cancel.",
    QString::fromUtf8("الصف \"Running\" لم يعد موجودًا: حذفته نسخة أخرى من البرنامج بعد أن فتحت العلامات، فلم "
                      "يُحفظ شيء، ولا يمكن أن يُخزَّن له شيء بعد الآن. أغلق العلامات بـ«إلغاء».")};

const QString EnrolmentRefused[] = {
    "The class \"Coming\" no longer exists: another copy of the program deleted it after the classes were listed. "
    "Nothing was changed: the list now shows what is stored.",
    QString::fromUtf8("الصف \"Coming\" لم يعد موجودًا: حذفته نسخة أخرى من البرنامج بعد أن عُرضت الصفوف. لم يتغيّر "
                      "شيء: القائمة تعرض الآن ما هو مخزَّن.")};

const QString CardRefused[] = {
    "The class \"Coming\" no longer exists: another copy of the program deleted it after you chose it, so nothing was "
    "saved. Select it in the student's classes, press Remove class and save again.",
    QString::fromUtf8("الصف \"Coming\" لم يعد موجودًا: حذفته نسخة أخرى من البرنامج بعد أن اخترته، فلم يُحفظ شيء. "
                      "حدّده في صفوف الطالب واضغط «حذف الصف» ثم احفظ مرة أخرى.")};

}

TEST_F(ClassDeletedElsewhereTest, MarksForAClassAnotherCopyDeletedAreRefusedInPlainWordsAndStoreNothing)
{
    // Each pass opens Ann's marks on Running, deletes Running in another copy, types a mark and
    // presses OK, so the save meets a class gone since the dialog opened.
    const struct {
        const char* language;
        const QString& words;
    } cases[] = {{"English", MarksRefused[0]}, {"Arabic", MarksRefused[1]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        FormStudentList* list = showStudents();
        list->findChild<QAction*>("refresh")->trigger();
        select(list, "Ann");
        QWidget* marks = openMarks(list, "Running");
        ASSERT_NE(marks, nullptr);
        deleteInAnotherCopy(running);
        // The snapshot is taken after the deletion, so the comparison checks that the click alone
        // stored nothing.
        const Lines before = annsRows();
        marks->findChild<QLineEdit*>("txtMark1")->setText("77");
        // Earlier passes have already shown prompts; only the one this click adds is checked.
        const qsizetype shown = boxes.prompts().size();

        QTest::mouseClick(marks->findChild<QPushButton*>("btnOK"), Qt::LeftButton);

        EXPECT_EQ(annsRows(), before) << "nothing stored, the student's version kept";
        ASSERT_EQ(boxes.prompts().size(), shown + 1);
        EXPECT_TRUE(boxes.prompts().back().contains(c.words)) << boxes.prompts().back().toStdString();
        EXPECT_TRUE(boxes.prompts().back().contains(buttonText(marks, "btnCancel")))
            << "the words name the button as it reads";
        EXPECT_TRUE(marks->isVisible()) << "the dialog keeps what was typed";
        // After the refusal the class pane drops Running and shows only Finished.
        EXPECT_EQ(shownClasses(classes(list)), QStringList{"Finished"}) << "the list shows what is stored";
        // The next language's dialog is made anew, as it is after the program starts in that language.
        delete marks;
        // Only the class and its enrolments are restored, which is what the next pass needs for
        // the list to show Running again.
        execute(QStringLiteral("update Classes set deleted=false where id=%1").arg(running));
        execute(QStringLiteral("update StudentClass set deleted=false where idclass=%1").arg(running));
    }
}

TEST_F(ClassDeletedElsewhereTest, MarksOfAnotherClassAreStoredAndNoneBesideTheClassAnotherCopyDeleted)
{
    // Deleting Running must not stop a save on Finished: no prompt, the dialog closes, and the
    // only undeleted mark is Finished's, now 65, because Running's mark was deleted with its
    // class.
    FormStudentList* list = showStudents();
    select(list, "Ann");
    QWidget* marks = openMarks(list, "Finished");
    ASSERT_NE(marks, nullptr);
    deleteInAnotherCopy(running);
    marks->findChild<QLineEdit*>("txtMark1")->setText("65");

    QTest::mouseClick(marks->findChild<QPushButton*>("btnOK"), Qt::LeftButton);

    EXPECT_TRUE(boxes.prompts().isEmpty()) << boxes.prompts().join("|").toStdString();
    EXPECT_FALSE(marks->isVisible());
    EXPECT_EQ(rows("select idclass, score from Exams where idstudent=1 and deleted=false"),
              Lines{std::to_string(finished) + "|65"});
}

TEST_F(ClassDeletedElsewhereTest, EnrolmentIntoAClassAnotherCopyDeletedIsRefusedInPlainWordsAndStoresNothing)
{
    // Each pass has the chooser record what it offers, then has another copy delete Coming before
    // Select is pressed. Ann already holds Running and Finished, and the test expects Coming to be
    // the only offer.
    const struct {
        const char* language;
        const QString& words;
    } cases[] = {{"English", EnrolmentRefused[0]}, {"Arabic", EnrolmentRefused[1]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        FormStudentList* list = showStudents();
        list->findChild<QAction*>("refresh")->trigger();
        select(list, "Ann");
        const Lines before = annsRows();
        QStringList offered;
        dialogs.queue([&](QDialog* chooser) {
            auto* choices = chooser->findChild<QTreeView*>("lstClasses");
            for (int row = 0; row < rowCount(choices); ++row)
                offered << text(choices, row, 0);
            deleteInAnotherCopy(coming);
            setCurrentRow(choices, 0);
            DialogScripts::Click(chooser, "btnSelect");
        });
        const qsizetype shown = boxes.prompts().size();

        // Runs the chooser script queued above, within this call.
        list->findChild<QAction*>("mnuEnrollIntoClass")->trigger();

        EXPECT_EQ(offered, QStringList{"Coming"});
        EXPECT_EQ(annsRows(), before) << "nothing stored, the student's version kept";
        ASSERT_EQ(boxes.prompts().size(), shown + 1);
        EXPECT_TRUE(boxes.prompts().back().contains(c.words)) << boxes.prompts().back().toStdString();
        EXPECT_EQ(selectedName(list), "Ann");
        // The list still shows the two classes stored for Ann, and Ann stays selected.
        EXPECT_EQ(shownClasses(classes(list)), QStringList({"Finished", "Running"})) << "the list shows what is stored";
        // Only the class row is restored; the next pass deletes it again from the chooser.
        execute(QStringLiteral("update Classes set deleted=false where id=%1").arg(coming));
    }
}

TEST_F(ClassDeletedElsewhereTest, AClassChosenOnTheCardThatAnotherCopyDeletedRefusesTheWholeSaveInPlainWords)
{
    const struct {
        const char* language;
        const QString& words;
    } cases[] = {{"English", CardRefused[0]}, {"Arabic", CardRefused[1]}};
    // Set once before the loop; with this phone, a refusal can only come from the deleted class.
    annHasAPhoneTheCardTakes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        FormStudentList* list = showStudents();
        list->findChild<QAction*>("refresh")->trigger();
        // The chooser adds Coming to the card while another copy deletes it; the card has not yet
        // been saved.
        QWidget* card = enrolOnCard(list, "Anna", coming);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(cardClasses(card), QStringList({"Coming", "Finished", "Running"}));
        Lines before = annsRows();
        // The first name is added to the snapshot so that storing the typed "Anna" would fail the
        // comparison.
        before.push_back(rows("select firstname from Students where id=1").front());
        const qsizetype shown = boxes.prompts().size();

        QTest::mouseClick(card->findChild<QPushButton*>("btnSave"), Qt::LeftButton);

        Lines after = annsRows();
        after.push_back(rows("select firstname from Students where id=1").front());
        EXPECT_EQ(after, before) << "nothing stored, the student's version kept";
        ASSERT_EQ(boxes.prompts().size(), shown + 1);
        EXPECT_TRUE(boxes.prompts().back().contains(c.words)) << boxes.prompts().back().toStdString();
        EXPECT_TRUE(boxes.prompts().back().contains(buttonText(card, "btnRemoveClass")))
            << "the words name the button as it reads";
        EXPECT_TRUE(card->isVisible()) << "the card keeps what was typed";
        EXPECT_EQ(card->findChild<QWidget*>("ctrlGeneral")->findChild<QLineEdit*>("txtFirstName")->text(), "Anna");
        // Coming stays on the card so the user can select it and press Remove class, as the
        // message says.
        EXPECT_EQ(cardClasses(card), QStringList({"Coming", "Finished", "Running"}));
        delete card;
        execute(QStringLiteral("update Classes set deleted=false where id=%1").arg(coming));
    }
}

// A class Ann was enrolled in when the card opened, deleted since by another copy, is no new choice:
// the save goes through, with a class newly chosen that is still there.
TEST_F(ClassDeletedElsewhereTest, AClassHeldBeforeThatAnotherCopyDeletedDoesNotBlockTheCardsSave)
{
    annHasAPhoneTheCardTakes();
    FormStudentList* list = showStudents();
    // With no deletion in the chooser, Coming is chosen and still stored; only Finished, held
    // before the card opened, is deleted.
    QWidget* card = enrolOnCard(list, "Anna", std::nullopt);
    ASSERT_NE(card, nullptr);
    deleteInAnotherCopy(finished);

    QTest::mouseClick(card->findChild<QPushButton*>("btnSave"), Qt::LeftButton);

    EXPECT_TRUE(boxes.prompts().isEmpty()) << boxes.prompts().join("|").toStdString();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(rows("select firstname from Students where id=1"), Lines{"Anna"});
    // Ordered by idclass, the expected lines put Running's id before Coming's, so the fixture's
    // ids must keep that order.
    EXPECT_EQ(rows("select idclass from StudentClass where idstudent=1 and deleted=false order by idclass"),
              Lines({std::to_string(running), std::to_string(coming)}));
}
