/*
 * Checks ListItemSelector, which remembers the id of the row a user clicks together with a
 * neighbouring row and later selects them again with SelectListItem. The fixture fills a
 * QTreeWidget with rows that carry each id under IdRole, attaches the selector with setList, and
 * clicks the viewport as a user would. SelectListItem(false) is expected to select the remembered
 * record and SelectListItem(true) the remembered neighbour, both found by id. When the record or
 * the neighbour is missing, the first row is selected, with no message box and no pending error.
 */
#include "ListItemSelector.h"
#include "MessageBoxRecorder.h"
#include "PendingError.h"
#include "WindowFixture.h"

#include <QTreeWidget>

namespace {

// A student list: one row per record, the record's id on the row; 70000 needs more than 16 bits.
class ListItemSelectorTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // A fixed size of 300 by 200 gives the rows fixed positions for clicks, and it hides most
        // of a 200-row list, so the scrolling check means something.
        list->setGeometry(0, 0, 300, 200);
        fill({10, 20, 30, 40, 70000});
        selector.setList(list);
    }

    void fill(const QList<qint32>& ids)
    {
        list->clear();
        for (qint32 id : ids) {
            auto* row = new QTreeWidgetItem(list, {QString::number(id)});
            // Each row's text holds the same number as its IdRole data, so current() reading the
            // text shows which id ended up selected.
            row->setData(0, ListItemSelector::IdRole, id);
        }
    }

    // visualItemRect gives viewport coordinates, so clickRow sends its click to the viewport, not
    // to the tree.
    QPoint middleOf(int index) const { return list->visualItemRect(list->topLevelItem(index)).center(); }
    void clickRow(int index) { QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, middleOf(index)); }
    QString current() const { return list->currentItem() ? list->currentItem()->text(0) : QString(); }

    // The neighbour the selector remembered, as the row SelectListItem(true) picks.
    QString neighbourOf(int index)
    {
        clickRow(index);
        // Clearing the current item ensures that the row read afterwards was chosen by the
        // selector, not left over from the click.
        list->setCurrentItem(nullptr);
        selector.SelectListItem(true);
        return current();
    }

    QTreeWidget* list = place(new QTreeWidget(&window));
    ListItemSelector selector;
    MessageBoxRecorder boxes;
};

}

TEST_F(ListItemSelectorTest, AClickRemembersTheRowsIdAndTheRowAfterItOrBeforeTheLast)
{
    struct Case {
        int clicked;
        qint32 id;
        QString neighbour;
    } const cases[] = {{0, 10, "20"}, {2, 30, "40"}, {3, 40, "70000"}, {4, 70000, "40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        EXPECT_EQ(neighbourOf(c.clicked), c.neighbour);
        EXPECT_EQ(selector.SelectedID(), c.id);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ListItemSelectorTest, TheRememberedRecordIsFoundAgainAfterARefillInAnotherOrder)
{
    clickRow(1);
    // The order is reversed, so id 20 has moved from row 1 to row 3, and only a search by id finds
    // it.
    fill({70000, 40, 30, 20, 10});
    selector.SelectListItem(false);
    EXPECT_EQ(current(), "20");
    EXPECT_EQ(list->selectedItems().size(), 1);
    selector.SelectListItem(true);
    EXPECT_EQ(current(), "30");
}

TEST_F(ListItemSelectorTest, ARecordNoLongerListedOrNoneAtAllSelectsTheFirstRowSilently)
{
    clickRow(4);
    fill({20, 30, 40, 50});
    selector.SelectListItem(false);
    EXPECT_EQ(current(), "20");

    // Id 12 is not listed, so the current row 3 is ignored and the first row, 20, is selected.
    selector.setSelectedID(12);
    list->setCurrentItem(list->topLevelItem(3));
    selector.SelectListItem(false);
    EXPECT_EQ(current(), "20");
    selector.SelectListItem(true);
    EXPECT_EQ(current(), "40");

    selector.Reset();
    EXPECT_EQ(selector.SelectedID(), -1);
    list->setCurrentItem(list->topLevelItem(3));
    selector.SelectListItem(true);
    EXPECT_EQ(current(), "20");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(PendingError::Number(), 0);
}

TEST_F(ListItemSelectorTest, OnlyTheUsersClicksChangeWhatIsRemembered)
{
    clickRow(2);
    // A change made by code, not by a click, leaves the remembered id at 30.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(selector.SelectedID(), 30);
    // The second half of a double click, whose release is no click of its own.
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, middleOf(4));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, middleOf(4));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, middleOf(4));
    EXPECT_EQ(selector.SelectedID(), 70000);

    // A single row has no neighbour, so after the refill SelectListItem(true) falls back to the
    // first row, "5", even though row 1 is current.
    fill({10});
    clickRow(0);
    fill({5, 6});
    list->setCurrentItem(list->topLevelItem(1));
    selector.SelectListItem(true);
    EXPECT_EQ(current(), "5");
}

TEST_F(ListItemSelectorTest, ARowFarDownIsScrolledIntoViewAndAnEmptyListIsLeftAlone)
{
    QList<qint32> ids;
    for (qint32 id = 1; id <= 200; ++id)
        ids << id;
    fill(ids);
    selector.setSelectedID(190);
    selector.SelectListItem(false);
    EXPECT_EQ(current(), "190");
    // Id 190 is in row 189, and that row's centre must lie inside the viewport, which proves the
    // list was scrolled.
    EXPECT_TRUE(list->viewport()->rect().contains(middleOf(189)));

    list->clear();
    // With no rows there is nothing to select, and the current item stays null.
    selector.SelectListItem(false);
    EXPECT_EQ(list->currentItem(), nullptr);
}
