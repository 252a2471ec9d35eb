/*
 * Tests the class list window that the "Select Class" action opens in two ways. One is a modal
 * chooser returned by ModuleActionHelper::SelectClass. The other is a single non-modal list window
 * that openList asks for through a ClassViewerData request. Classes are stored with start and end
 * given as day offsets from Today. Scripts queued on the dialog recorder run against each dialog
 * as it opens. The checks read back list rows, the selection, database rows, message-box prompts,
 * saved placement settings and written workbooks. Helpers find the "lstClasses" tree by object
 * name and compare rows by the level text in column 0.
 */
#include "ActionManager.h"
#include "ActionSelectClass.h"
#include "ClassViewerData.h"
#include "ClassWindowsFixture.h"
#include "FormClassList.h"
#include "HeaderDrag.h"
#include "ModuleActionHelperClasses.h"
#include "ScopedScreenSize.h"
#include "Settings.h"
#include "WorkbookFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>

namespace {

class ClassListTest : public ClassWindowsFixture {
protected:
    // Keeps the request in a member so tests can read the Filter and Classes the window writes
    // back after this returns. Returns the owner's FormClassList child, or null if the action made
    // none.
    FormClassList* openList(qint32 filter)
    {
        request = std::make_shared<ClassViewerData>();
        // As the tests show, mode 1 gives the non-modal list window: it is visible and its Select
        // button is disabled.
        request->Mode = 1;
        request->Filter = filter;
        request->parent = &owner;
        ActionManager::instance().Execute("Select Class", Variant::FromObject(request));
        return owner.findChild<FormClassList*>();
    }

    static QTreeView* list(QWidget* window) { return window->findChild<QTreeView*>("lstClasses"); }
    static QString text(QWidget* window, int row, int column)
    {
        return list(window)->model()->index(row, column).data().toString();
    }

    // Level texts of every row, top to bottom, as the model orders them.
    static QStringList shown(QWidget* window)
    {
        QStringList levels;
        for (int row = 0; row < list(window)->model()->rowCount(); ++row)
            levels << text(window, row, 0);
        return levels;
    }

    // "(none)" keeps "nothing selected" distinct from a row whose level is empty. With several
    // selected rows only the first counts.
    static QString selected(QWidget* window)
    {
        const QModelIndexList rows = list(window)->selectionModel()->selectedRows();
        return rows.isEmpty() ? QStringLiteral("(none)") : text(window, rows.first().row(), 0);
    }

    // The level's row, or an invalid index.
    static QModelIndex row(QWidget* window, const QString& level)
    {
        const QAbstractItemModel* rows = list(window)->model();
        // Searches from row 0 for at most one exact match. value(0) on an empty result gives a
        // default, invalid index, so callers can test isValid().
        return rows->match(rows->index(0, 0), Qt::DisplayRole, level, 1, Qt::MatchExactly).value(0);
    }

    static void select(QWidget* window, const QString& level) { list(window)->setCurrentIndex(row(window, level)); }

    static void trigger(QWidget* window, const char* action) { window->findChild<QAction*>(action)->trigger(); }

    // The window is shown and exposed first, because visualRect and synthetic mouse events need a
    // laid-out view on screen.
    static void doubleClick(QWidget* window, const QString& level)
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTreeView* view = list(window);
        const QPoint point = view->visualRect(row(window, level)).center();
        // A double-click reaches a widget as a click followed by the double-click itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    std::shared_ptr<ClassViewerData> request;
    // Parent of every chooser and list window, so findChild on it locates the form.
    QWidget owner;
};

}

TEST_F(ClassListTest, TheChooserHandsBackTheChosenClassWithoutTheExcludedOnes)
{
    // Offsets place Finished wholly in the past, Running across today, "Starts today" from today,
    // and Later from three days ahead. The list is sorted by start, not by insertion order.
    storeClass("Finished", -10, -1);
    storeClass("Running", -1, 1);
    const qint32 excluded = storeClass("Starts today", 0, 5);
    const qint32 later = storeClass("Later", 3, 9);
    owner.setGeometry(100, 100, 600, 400);
    owner.show();

    // Each case ends the same chooser differently. The four with an empty expectation must make
    // SelectClass return null.
    const struct {
        const char* name;
        std::function<void(QDialog*)> act;
        QString chosen;
    } cases[] = {
        {"double-click", [](QDialog* d) { doubleClick(d, "Later"); }, "Later"},
        {"Select", [](QDialog* d) { select(d, "Running"); DialogScripts::Click(d, "btnSelect"); }, "Running"},
        {"Select without a row", [](QDialog* d) { list(d)->clearSelection(); DialogScripts::Click(d, "btnSelect"); }, ""},
        {"Close", DialogScripts::PressCancel(), ""},
        {"Escape", DialogScripts::PressEscape(), ""},
        {"close box", DialogScripts::CloseBox(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before SelectClass, because the chooser runs modally and the script is what ends
        // it. Filter argument 3 maps to combo index 2. That hides Finished, and the exclusion list
        // hides "Starts today", leaving Running and Later.
        dialogs.queue([&](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "FormClassList");
            EXPECT_EQ(dialog->parentWidget(), &owner);
            EXPECT_EQ(shown(dialog), (QStringList{"Running", "Later"}));
            EXPECT_EQ(selected(dialog), "Running");
            EXPECT_TRUE(dialog->findChild<QPushButton*>("btnSelect")->isEnabled());
            EXPECT_EQ(dialog->findChild<QComboBox*>("txtFilter")->currentIndex(), 2);
            // Not shown yet, it is placed by its frame's corner; the owner's frame stands for its own.
            const QRect chooser(dialog->pos(), dialog->size() + (owner.frameGeometry().size() - owner.size()));
            // Checked within one pixel, because halving odd frame sizes can round either way.
            EXPECT_NEAR(chooser.center().x(), owner.frameGeometry().center().x(), 1);
            EXPECT_NEAR(chooser.center().y(), owner.frameGeometry().center().y(), 1);
            c.act(dialog);
        });
        const std::shared_ptr<Class> chosen = ModuleActionHelper::SelectClass(&owner, 2, 3, {excluded});
        // A null result is mapped to an empty string, so it compares with the cases that expect no
        // choice.
        EXPECT_EQ(chosen ? chosen->level() : QString(), c.chosen);
        if (c.chosen == "Later") {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->id(), later);
        }
    }
    EXPECT_EQ(Settings::instance().Placement(Settings::ClWidth), 0) << "a chooser never saves the placement";
}

TEST_F(ClassListTest, EnterEditsAndTheJournalOpensWithoutChoosingInAChooser)
{
    storeClass("Running", -1, 1);
    dialogs.queue([&](QDialog* dialog) {
        // The inner script is queued before the key press, because the class dialog opens modally
        // inside keyClick and must be answered there.
        dialogs.queue([](QDialog* editor) {
            EXPECT_EQ(editor->objectName(), "FormNewClass");
            DialogScripts::Click(editor, "btnCancel");
        });
        QTest::keyClick(list(dialog), Qt::Key_Return);
        // Return opened the class dialog rather than choosing, so the chooser is still open: two
        // dialogs have now been shown.
        EXPECT_EQ(dialogs.shown().size(), 2) << "the chooser and the class dialog";
        dialogs.queue([dialog](QDialog* journal) {
            EXPECT_EQ(journal->objectName(), "FormClassJournal");
            EXPECT_EQ(journal->windowTitle(), "Journal - Running");
            EXPECT_EQ(journal->parentWidget(), dialog);
        });
        trigger(dialog, "journal");
        EXPECT_EQ(dialogs.shown().size(), 3) << "the journal of the selected class";
        DialogScripts::Click(dialog, "btnCancel");
    });
    EXPECT_EQ(ModuleActionHelper::SelectClass(&owner, 2, 1, {}), nullptr);
}

TEST_F(ClassListTest, AJournalOfAClassEndingOnNoDayIsRefusedNamingTheEndByTheClassDialogsCaption)
{
    const qint32 id = storeClass("Endless", -1, 1);
    // An end value this large lies outside the range of valid dates, so the journal has no end day
    // to use.
    execute(QStringLiteral("update Classes set [end]=1e12 where id=%1").arg(id));
    const struct {
        const char* language;
        const char* file;
        const char* caption;
    } cases[] = {{"English", nullptr, "End date"}, {"Arabic", "class.ara", "تاريخ الانتهاء"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        if (c.file)
            useLanguageFile(QLatin1String(c.file), QLatin1String(c.language));
        dialogs.queue([&](QDialog* dialog) {
            select(dialog, "Endless");
            // Counts existing prompts so only the one this trigger adds is checked, one language
            // case after another.
            const qsizetype before = boxes.prompts().size();
            trigger(dialog, "journal");
            EXPECT_EQ(boxes.prompts().size(), before + 1);
            // Only the first line is compared, since the prompt may carry further lines after the
            // error text.
            EXPECT_EQ(boxes.prompts().value(before).section('\n', 0, 0),
                      "Error: " + QString::fromUtf8(c.caption) + " must be a date from 1 January 100 to 31 December 9999.");
            DialogScripts::Click(dialog, "btnCancel");
        });
        EXPECT_EQ(ModuleActionHelper::SelectClass(&owner, 2, 1, {}), nullptr);
    }
}

TEST_F(ClassListTest, TheListWindowFiltersByRunningStateAndWritesTheFilterBack)
{
    storeClass("Later", 3, 9);
    storeClass("Finished", -10, -1);
    storeClass("Today only", 0, 0);
    storeClass("Running", -1, 1);
    // Filter 3 drops Finished and keeps started and not-started classes, in start order: Running
    // (-1), Today only (0), Later (3).
    FormClassList* window = openList(3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->findChild<QPushButton*>("btnSelect")->isEnabled());
    EXPECT_EQ(shown(window), (QStringList{"Running", "Today only", "Later"}));

    const struct {
        int entry;
        QStringList levels;
    } cases[] = {
        {0, {"Finished", "Running", "Today only", "Later"}},
        {1, {"Running", "Today only"}},
        {3, {"Today only", "Later"}},
        {2, {"Running", "Today only", "Later"}},
    };
    auto* filter = window->findChild<QComboBox*>("txtFilter");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        filter->setCurrentIndex(c.entry);
        EXPECT_EQ(shown(window), c.levels);
        // Combo index and stored filter differ by one. Entry 0 writes 1, entry 3 writes 4.
        EXPECT_EQ(request->Filter, c.entry + 1);
        // The request's Classes receives exactly the listed classes on each refill.
        EXPECT_EQ(request->Classes.size(), static_cast<std::size_t>(c.levels.size()));
    }
}

TEST_F(ClassListTest, EveryColumnIsWideEnoughForItsLongestTextAndItsHeader)
{
    const QString longTitle = "Advanced Conversational English for Business Travellers, Evening Group 4";
    storeClass("Short", -1, 1);
    storeClass(longTitle, -1, 1);
    FormClassList* window = openList(1);
    ASSERT_NE(window, nullptr);
    QTreeView* view = list(window);
    const QModelIndex longRow = row(window, longTitle);
    ASSERT_TRUE(longRow.isValid());
    // The level's text starts after the state picture and ends inside the column.
    EXPECT_LE(view->visualRect(longRow).left() + view->style()->pixelMetric(QStyle::PM_SmallIconSize) + view->fontMetrics().horizontalAdvance(longTitle),
              view->columnWidth(0));
    for (int column = 1; column < view->model()->columnCount(); ++column) {
        SCOPED_TRACE(column);
        // Every later column is compared with both its header and its first row's text, whichever
        // is wider.
        EXPECT_GE(view->columnWidth(column),
                  view->fontMetrics().horizontalAdvance(view->model()->headerData(column, Qt::Horizontal).toString()));
        EXPECT_GE(view->columnWidth(column), view->fontMetrics().horizontalAdvance(text(window, 0, column)));
    }
}

TEST_F(ClassListTest, ARefillWidensAColumnToALongerTitleAndNeitherNarrowsItNorUndoesAWidthTheUserSet)
{
    const QString longTitle = "Advanced Conversational English for Business Travellers, Evening Group 4";
    storeClass("Short", -1, 1);
    FormClassList* window = openList(1);
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTreeView* view = list(window);
    // Narrows column 1 by 15 pixels by dragging its header edge, below the width its contents
    // want.
    ResizeColumnByHand(view, 1, -15);
    const int usersWidth = view->columnWidth(1);
    ASSERT_LT(usersWidth, static_cast<QAbstractItemView*>(view)->sizeHintForColumn(1)) << "narrowed by hand";

    storeClass(longTitle, 3, 9);
    auto* filter = window->findChild<QComboBox*>("txtFilter");
    // Entry 3 brings in the long title stored with start +3, so this refill has wider text for
    // column 0.
    filter->setCurrentIndex(3);
    ASSERT_TRUE(row(window, longTitle).isValid());
    EXPECT_LE(view->visualRect(row(window, longTitle)).left() + view->style()->pixelMetric(QStyle::PM_SmallIconSize)
                  + view->fontMetrics().horizontalAdvance(longTitle),
              view->columnWidth(0));
    EXPECT_EQ(view->columnWidth(1), usersWidth) << "the width the user set stays";

    const int titleWidth = view->columnWidth(0);
    // Entry 1 keeps only running classes, so Short is the sole row. Column widths must not shrink
    // to it.
    filter->setCurrentIndex(1);
    ASSERT_EQ(shown(window), QStringList{"Short"});
    EXPECT_EQ(view->columnWidth(0), titleWidth) << "a refill narrows no column";
    EXPECT_EQ(view->columnWidth(1), usersWidth);
}

TEST_F(ClassListTest, NewEditAndDeleteFromTheListKeepTheRememberedClassSelected)
{
    // Adds a title level so the new-class dialog can pick it. Started five days ago, the new class
    // sorts ahead of A (-3).
    execute("insert into ClassLevels ([level], [name]) values (0, 'Zeta')");
    storeClass("A", -3, 3);
    const qint32 b = storeClass("B", -2, 4);
    storeClass("C", -1, 5);
    FormClassList* window = openList(1);
    EXPECT_EQ(selected(window), "A");

    select(window, "B");
    // Refreshing after picking B makes B the remembered class that later refills restore.
    trigger(window, "refresh");
    dialogs.queue([](QDialog* editor) {
        EXPECT_EQ(editor->parentWidget()->objectName(), "FormClassList");
        auto* titles = editor->findChild<QComboBox*>("cmbNames");
        titles->setCurrentIndex(titles->findText("Zeta"));
        editor->findChild<QDateEdit*>("txtStart")->setDate(Today.addDays(-5));
        DialogScripts::Click(editor, "btnSave");
    });
    trigger(window, "new");
    EXPECT_EQ(shown(window), (QStringList{"Zeta", "A", "B", "C"}));
    // Adding a class does not move the selection to it; the remembered B stays selected.
    EXPECT_EQ(selected(window), "B");

    dialogs.queue([](QDialog* editor) {
        EXPECT_EQ(editor->windowTitle(), "Class B");
        DialogScripts::Type(editor, "txtSchoolCode", "S-B2");
        DialogScripts::Click(editor, "btnSave");
    });
    select(window, "B");
    // Enter on a row opens that class's dialog for editing.
    QTest::keyClick(list(window), Qt::Key_Enter);
    EXPECT_EQ(rows(QStringLiteral("select codeschool from Classes where id = %1").arg(b)), Lines{"S-B2"});
    EXPECT_EQ(selected(window), "B");

    // Two answers for the two confirmation questions. Both Yes lead to a soft delete, with the row
    // kept and deleted set to 1.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    trigger(window, "delete");
    EXPECT_EQ(boxes.prompts(), (QStringList{"Do you want to delete 'B' ?", "Are you sure?"}));
    EXPECT_EQ(rows(QStringLiteral("select deleted from Classes where id = %1").arg(b)), Lines{"1"});
    EXPECT_EQ(shown(window), (QStringList{"Zeta", "A", "C"}));
    EXPECT_EQ(selected(window), "C") << "the row after the deleted one";

    // No answers are queued now. Only one more prompt is recorded, so the first question's refusal
    // stops the delete there.
    trigger(window, "delete");
    EXPECT_EQ(boxes.prompts().size(), 3) << "No to the first question ends it";
    EXPECT_EQ(shown(window), (QStringList{"Zeta", "A", "C"}));
    select(window, "Zeta");
    window->findChild<QAction*>("mnuRefresh")->trigger();
    // The refresh restores the remembered class, A here, not the Zeta row selected just before it.
    EXPECT_EQ(selected(window), "A") << "the last row's neighbour was remembered all the same";
}

TEST_F(ClassListTest, ADeletionOverAnotherCopysChangeIsRefusedInDeleteWordsAndTheListShowsWhatIsStored)
{
    storeClass("A", -3, 3);
    const qint32 b = storeClass("B", -2, 4);
    storeClass("C", -1, 5);
    FormClassList* window = openList(1);
    // Another copy of the program changes or deletes class B after the list read it.
    const struct {
        const char* name;
        const char* anotherCopy;
        const char* refusal;
        QStringList listed;
        QString selected;
    } cases[] = {
        {"changed", "update Classes set level='B2', rowversion=rowversion+1 where id=%1",
         "Error: The class \"B\" was changed in another copy of the program after you opened it. Nothing was deleted: "
         "the list now shows what is stored.\nSend bug report now?",
         {"A", "B2", "C"}, "B2"},
        {"deleted", "update Classes set deleted=1, rowversion=rowversion+1 where id=%1",
         "Error: The class \"B\" no longer exists; it may have been deleted.\nSend bug report now?", {"A", "C"}, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets B to its first level and undeleted, so each case starts from the same stored row.
        execute(QStringLiteral("update Classes set level='B', deleted=0 where id=%1").arg(b));
        trigger(window, "refresh");
        select(window, "B");
        // Changes B and bumps its rowversion behind the list's back, so the row the list read is
        // stale.
        inAnotherCopy(QString::fromLatin1(c.anotherCopy).arg(b));
        const QString stored = QStringLiteral("select * from Classes where id=%1").arg(b);
        const Lines before = rows(stored);
        // A local recorder, so the prompt list holds only this case's three prompts.
        MessageBoxRecorder asked;
        asked.queueAnswer(MessageBox::Answer::Yes);
        asked.queueAnswer(MessageBox::Answer::Yes);
        trigger(window, "delete");
        EXPECT_EQ(asked.prompts(), (QStringList{"Do you want to delete 'B' ?", "Are you sure?", c.refusal}));
        // The refused delete leaves the stored row exactly as the other copy wrote it.
        EXPECT_EQ(rows(stored), before);
        EXPECT_EQ(shown(window), c.listed);
        EXPECT_EQ(selected(window), c.selected);
    }
}

TEST_F(ClassListTest, TheSingleListWindowKeepsItsPlacementAndComesToTheFront)
{
    // A fixed 1024×768 screen makes the centred position predictable: centre 512, 384.
    ScopedScreenSize screen(1024, 768);
    storeClass("Running", -1, 1);
    FormClassList* window = openList(3);
    window->move(120, 90);
    window->resize(520, 360);
    const QRect placed = window->frameGeometry();
    const QSize inside = window->size();

    EXPECT_EQ(openList(1), window) << "a second request brings the open window forward";
    EXPECT_EQ(owner.findChildren<FormClassList*>().size(), 1);
    // The second request is not filled in: its Classes stays empty while the first window stays
    // open.
    EXPECT_EQ(request->Classes.size(), 0u) << "and ignores the new request";

    QTest::keyClick(window, Qt::Key_Escape);
    // Deferred deletion is run so the closed window is destroyed and its placement saved before
    // Settings is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.findChildren<FormClassList*>().isEmpty());
    const Settings& settings = Settings::instance();
    EXPECT_EQ(QRect(settings.Placement(Settings::ClLeft), settings.Placement(Settings::ClTop),
                    settings.Placement(Settings::ClWidth), settings.Placement(Settings::ClHeight)),
              QRect(placed.topLeft(), inside));

    window = openList(3);
    EXPECT_EQ(window->frameGeometry(), placed);
    window->showMinimized();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing while minimised stores a top of -2000 and a width of 1 rather than the real
    // geometry.
    EXPECT_EQ(settings.Placement(Settings::ClTop), -2000);
    EXPECT_EQ(settings.Placement(Settings::ClWidth), 1);

    window = openList(3);
    // Half of 1024 and of 768: the next open ignores that stored placement and centres the window
    // on the screen.
    EXPECT_NEAR(window->frameGeometry().center().x(), 512, 1) << "a minimised window comes back centred";
    EXPECT_NEAR(window->frameGeometry().center().y(), 384, 1);
    // Closes the list window through the action class itself, without a key or close event on the
    // window.
    ActionSelectClass::CloseClassList();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.findChildren<FormClassList*>().isEmpty());
}

TEST_F(ClassListTest, PrintClassInfoWritesTheSelectedClassSheet)
{
    // Records each workbook opened, so the written file can be read back.
    WorkbookFolder folder;
    execute("insert into Teachers (id, firstname, surname) values (7, 'Ann', 'Lee')");
    // Only Running is given teacher 7. The selected Later has none, so B7 holds a single space.
    storeClass("Running", -1, 1, 7);
    storeClass("Later", 3, 9);
    FormClassList* window = openList(3);
    select(window, "Later");
    window->findChild<QAction*>("mnuPrintClassInfo")->trigger();

    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    // The start date is written in the current locale's short format, three days from Today.
    const QString date = QLocale().toString(Today.addDays(3), QLocale::ShortFormat);
    EXPECT_EQ(book.cell("A3")["value"], "Date start");
    EXPECT_EQ(book.cell("B3")["value"], date);
    EXPECT_EQ(book.cell("B6")["value"], "Later");
    EXPECT_EQ(book.cell("B7")["value"], " ") << "no teacher";
}

TEST_F(ClassListTest, TheLanguageFileGivesTheTextsAndFilterEntries)
{
    const struct {
        const char* language;
        const char* file;
        QString caption;
        QString third;
        QString column;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"English", "classes.eng", "Classes", "Started + Not Started", "Teacher", Qt::LeftToRight},
        {"Arabic", "classes.ara", "الصفوف", "الجارية وغير المبدوءة", "المعلم", Qt::RightToLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguageFile(c.file, c.language);
        dialogs.queue([&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            auto* filter = dialog->findChild<QComboBox*>("txtFilter");
            EXPECT_EQ(filter->itemText(2), c.third);
            // Item data is the filter value, one more than the index: the third entry carries 3.
            EXPECT_EQ(filter->itemData(2).toInt(), 3);
            // Filter 1 selects entry 0.
            EXPECT_EQ(filter->currentIndex(), 0);
            EXPECT_EQ(list(dialog)->model()->headerData(3, Qt::Horizontal).toString(), c.column);
            // The Arabic file also switches the dialog to right-to-left layout.
            EXPECT_EQ(dialog->layoutDirection(), c.direction);
            DialogScripts::Click(dialog, "btnCancel");
        });
        ModuleActionHelper::SelectClass(&owner, 2, 1, {});
    }
}

TEST_F(ClassListTest, AWorkbookThatNoProgramOpensIsReportedOnceWithItsPath)
{
    WorkbookFolder folder;
    // Makes opening the written workbook fail, so the failure report can be checked.
    folder.failOpening();
    storeClass("Later", 3, 9);
    FormClassList* window = openList(3);
    select(window, "Later");
    window->findChild<QAction*>("mnuPrintClassInfo")->trigger();

    ASSERT_EQ(folder.opened().size(), 1);
    const QStringList prompts = folder.prompts();
    // A single prompt: the failure is reported once, not repeated.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("No program could open the workbook '" + folder.opened()[0] + "'"))
        << prompts[0].toStdString();
    // The workbook stays on disk with the class written into it even though no program opened it.
    EXPECT_EQ(WorkbookReadBack(folder.opened()[0]).cell("B6")["value"], "Later") << "the saved file is kept";
}
