/*
 * Tests for RecordTableModel shown in a QTreeView, with SorterListView sorting on header clicks
 * and ListItemSelector keeping track of the chosen record by its id. The model gets column titles
 * and kinds, a Cell function that maps a record and column to a value, and a function that gives
 * each record's id. setRows loads four records whose load order is Delta, Alpha, charlie, bravo.
 * Tests check how each kind of value is shown under a UK English locale, sorting both ways, Resort
 * after a refill, that the selection survives a sort, that a count which is not a number is
 * reported, and that the selector finds records again.
 */
#include "DayNumber.h"
#include "ListItemSelector.h"
#include "MessageBoxRecorder.h"
#include "RecordTableModel.h"
#include "SorterListView.h"
#include "WindowFixture.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTreeView>

namespace {

// A date or time of 0 in a record means no value, and it shows as empty text in texts(2) and
// texts(3).
double At(const QDate& date, const QTime& time)
{
    return DayNumber::FromDateTime(QDateTime(date, time));
}

// A loaded record: an id beyond 16 bits, a name, a date, a time of day and a count (as text in one
// record, which cannot be ordered as a number).
struct Record {
    // 70000 does not fit in 16 bits, so the Int column and RowOfId must handle wider ids.
    qint32 id;
    QString name;
    double date;
    double time;
    // A QVariant, so that one test can store the text "nine" where a number is expected.
    QVariant count;
};

// This load order is what the list shows before the first sort and after a refill when no Resort
// is called.
const std::vector<Record> Records = {
    {70000, "Delta", At({2004, 3, 5}, {10, 0}), 0, 40000},
    {2, "Alpha", 0, At({2004, 1, 1}, {8, 30}), -5},
    {3, "charlie", At({1999, 12, 31}, {23, 59}), At({2003, 6, 1}, {17, 5}), 1000000},
    {4, "bravo", At({2004, 3, 5}, {9, 0}), At({2010, 2, 2}, {8, 29}), 7},
};

using Records_ = RecordTableModel<Record>;

QVariant Cell(const Record& record, int column)
{
    const QVariant cells[] = {record.id, record.name, record.date, record.time, record.count};
    return cells[column];
}

// A list window's list over its loaded records, sorted and kept selected by the toolkit.
class RecordListModelTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // A real size gives the header sections a width, so clicks at their middles land on the
        // right column.
        list->setGeometry(0, 0, 600, 300);
        list->setModel(&rows);
        list->setRootIsDecorated(false);
        rows.setRows(Records);
        // The sorter and the selector attach after the rows are loaded, so the list starts in load
        // order.
        sorter.setListView(list);
        selector.setList(list);
    }

    void clickHeader(int column)
    {
        QHeaderView* header = list->header();
        // The middle of the section, in header viewport coordinates, so the click sorts that
        // column and does not hit an edge.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    }
    void clickRow(int row)
    {
        // Clicks the Name cell of the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(rows.index(row, 1)).center());
    }
    QStringList texts(int column) const
    {
        QStringList result;
        for (int row = 0; row < rows.rowCount(); ++row)
            result << rows.index(row, column).data().toString();
        return result;
    }
    QStringList names() const { return texts(1); }
    // The name in the current row, or empty when there is no current index.
    QString current() const { return list->currentIndex().isValid() ? texts(1).at(list->currentIndex().row()) : QString(); }

    static QStringList reversed(QStringList values)
    {
        std::reverse(values.begin(), values.end());
        return values;
    }

    // The UK English locale makes dates show as day/month/year, for example "05/03/2004".
    ScopedDefaultLocale english{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QTreeView* list = place(new QTreeView(&window));
    // Name has no kind and sorts as text: the expected order Alpha, bravo, charlie, Delta ignores
    // case. The last argument gives each record's id for RowOfId and the selector.
    Records_ rows{{{"ID", ListSorting::Kind::Int},
                   {"Name"},
                   {"Date", ListSorting::Kind::DateTime},
                   {"Time", ListSorting::Kind::Time},
                   {"Count", ListSorting::Kind::Int}},
                  Cell,
                  [](const Record& record) { return record.id; }};
    SorterListView sorter;
    ListItemSelector selector;
};

}

TEST_F(RecordListModelTest, EachKindShowsItsValueAndSortsByItBothWays)
{
    EXPECT_EQ(texts(2), QStringList({"05/03/2004", "", "31/12/1999", "05/03/2004"}));
    EXPECT_EQ(texts(3), QStringList({"", "08:30", "17:05", "08:29"}));
    struct Case {
        int column;
        QStringList ascendingNames;
        QStringList ascendingTexts;
    } const cases[] = {
        {0, {"Alpha", "charlie", "bravo", "Delta"}, {"2", "3", "4", "70000"}},
        {1, {"Alpha", "bravo", "charlie", "Delta"}, {"Alpha", "bravo", "charlie", "Delta"}},
        {2, {"Alpha", "charlie", "bravo", "Delta"}, {"", "31/12/1999", "05/03/2004", "05/03/2004"}},
        {3, {"Delta", "bravo", "Alpha", "charlie"}, {"", "08:29", "08:30", "17:05"}},
        {4, {"Alpha", "bravo", "Delta", "charlie"}, {"-5", "7", "40000", "1000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        clickHeader(c.column);
        EXPECT_EQ(names(), c.ascendingNames);
        EXPECT_EQ(texts(c.column), c.ascendingTexts);
        // A second click on the same header reverses the order.
        clickHeader(c.column);
        EXPECT_EQ(names(), reversed(c.ascendingNames));
        EXPECT_EQ(texts(c.column), reversed(c.ascendingTexts));
    }
    EXPECT_EQ(rows.headerData(2, Qt::Horizontal).toString(), "Date");
}

TEST_F(RecordListModelTest, ResortRepeatsTheLastSortAfterARefillAndNothingBeforeTheFirstClick)
{
    // Resort before any header click leaves the load order as it is.
    sorter.Resort();
    EXPECT_EQ(names(), QStringList({"Delta", "Alpha", "charlie", "bravo"}));
    clickHeader(4);
    clickHeader(4);
    // A refill does not sort by itself: the rows come back in load order until Resort is called.
    rows.setRows(Records);
    EXPECT_EQ(names(), QStringList({"Delta", "Alpha", "charlie", "bravo"}));
    sorter.Resort();
    // Resort repeats the last sort, count descending: charlie (1000000), Delta (40000), bravo (7),
    // Alpha (-5).
    EXPECT_EQ(names(), QStringList({"charlie", "Delta", "bravo", "Alpha"}));
    // RowAt and RowOfId follow the sorted order; an id that is not loaded gives -1.
    EXPECT_EQ(rows.RowAt(0).id, 3);
    EXPECT_EQ(rows.RowOfId(70000), 1);
    EXPECT_EQ(rows.RowOfId(5), -1);
}

TEST_F(RecordListModelTest, TheSelectedRecordStaysSelectedAcrossSortsWithoutASelectionChange)
{
    // Row 2 in load order is charlie.
    list->setCurrentIndex(rows.index(2, 0));
    // The spies prove that a sort keeps the same record selected without emitting any selection or
    // current-change signal.
    QSignalSpy selectionChanged(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    QSignalSpy currentChanged(list->selectionModel(), &QItemSelectionModel::currentChanged);
    for (int column : {1, 0, 3}) {
        clickHeader(column);
        EXPECT_EQ(current(), "charlie");
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(rows.RowAt(selected.front().row()).name, "charlie");
    }
    EXPECT_EQ(selectionChanged.count(), 0);
    EXPECT_EQ(currentChanged.count(), 0);
}

TEST_F(RecordListModelTest, AValueThatIsNoNumberIsReportedOnceAndLeavesTheRowsAsTheyWere)
{
    MessageBoxRecorder boxes;
    std::vector<Record> records = Records;
    // Alpha's count becomes text that cannot be read as a number.
    records[1].count = QStringLiteral("nine");
    rows.setRows(records);
    clickHeader(4);
    // Exactly one message box is shown for the bad value, and the rows keep their load order.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(names(), QStringList({"Delta", "Alpha", "charlie", "bravo"}));
    clickHeader(0);
    // Sorting on another column still works after the failed sort.
    EXPECT_EQ(names(), QStringList({"Alpha", "charlie", "bravo", "Delta"}));
}

TEST_F(RecordListModelTest, TheSelectionKeeperFindsTheClickedRecordAfterASortAndARefill)
{
    // Row 0 in load order is Delta, id 70000.
    clickRow(0);
    EXPECT_EQ(selector.SelectedID(), 70000);
    clickHeader(1);
    // After the name sort, the current row is moved to Alpha, so the next call has to find Delta
    // again by its id.
    list->setCurrentIndex(rows.index(0, 0));
    selector.SelectListItem(false);
    EXPECT_EQ(current(), "Delta");
    // The neighbour is the row after the clicked one when it was clicked.
    selector.SelectListItem(true);
    EXPECT_EQ(current(), "Alpha");

    std::vector<Record> records = Records;
    records.erase(records.begin());
    // With Delta gone after the refill, the selector is expected to end on Alpha, the record that
    // followed the clicked one.
    rows.setRows(records);
    selector.SelectListItem(false);
    EXPECT_EQ(current(), "Alpha");
}
