/*
 * Drives a SorterListView over a QTreeView by clicking header sections, then checks the row order
 * and the cell texts the model shows. Records is a RecordListModel over the fixed Rows table.
 * SetUp fills it before the sorter is attached with setListView. clickHeader sends a real mouse
 * click to the middle of a header section, and texts and names read the model row by row, so they
 * see whatever order the sorter left. fill reloads the table order, after which Resort repeats the
 * last sort.
 */
#include "DayNumber.h"
#include "MessageBoxRecorder.h"
#include "RecordListModel.h"
#include "SorterListView.h"
#include "WindowFixture.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTreeView>

namespace {

// Turns a calendar date and time into the day number that the Date and Time columns hold, so the
// table below can be written as readable values.
double At(const QDate& date, const QTime& time)
{
    return DayNumber::FromDateTime(QDateTime(date, time));
}

struct Row {
    QString number; // column 0, Int, read from its text
    QString name;   // column 1, Text
    double date;    // column 2, DateTime
    double time;    // column 3, Time
    qint64 count;   // column 4, Int, beyond 16 bits
};

// Table order is Delta, Alpha, charlie, bravo. Alpha has no date and Delta no time, and the two
// 05/03/2004 dates differ only by the hour, so each column orders the names differently.
const Row Rows[] = {
    {"100", "Delta", At({2004, 3, 5}, {10, 0}), 0, 40000},
    {"9", "Alpha", 0, At({2004, 1, 1}, {8, 30}), -5},
    {"10", "charlie", At({1999, 12, 31}, {23, 59}), At({2003, 6, 1}, {17, 5}), 1000000},
    {" -3", "bravo", At({2004, 3, 5}, {9, 0}), At({2010, 2, 2}, {8, 29}), 7},
};

// A report list's records as a list window loads them: the rows of the table above, the first
// column's numbers held as texts.
class Records : public RecordListModel {
public:
    Records()
        : RecordListModel({{"Number", Kind::Int},
                           {"Name"},
                           {"Date", Kind::DateTime},
                           {"Time", Kind::Time},
                           {"Count", Kind::Int}})
    {
    }

    // Shows the rows in their order, forgetting any sort.
    void fill(std::vector<Row> rows)
    {
        // Resetting around the swap makes the view drop its indexes into the old rows before they
        // go.
        beginResetModel();
        m_rows = std::move(rows);
        ShowInRecordOrder(m_rows.size());
        endResetModel();
    }

protected:
    QVariant Value(int record, int column) const override
    {
        const Row& row = m_rows.at(static_cast<std::size_t>(record));
        // The column number indexes this array, so its order must match the columns given to the
        // base constructor.
        const QVariant cells[] = {row.number, row.name, row.date, row.time, row.count};
        return cells[column];
    }
    // Ids run from 1 for record 0.
    qint64 Id(int record) const override { return record + 1; }

private:
    std::vector<Row> m_rows;
};

// A report list as a list window shows it: a view over the loaded records, sorted by the sorter.
class SorterListViewTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Five columns of 110 pixels come to 550, which fits in the 600-pixel view, so every
        // header section is visible for clickHeader to hit.
        list->setGeometry(0, 0, 600, 300);
        list->setRootIsDecorated(false);
        list->setModel(&records);
        for (int column = 0; column < records.columnCount(); ++column)
            list->setColumnWidth(column, 110);
        // The sorter is attached after the first fill, so each test starts from table order with
        // no sort made.
        fill();
        sorter.setListView(list);
    }

    void fill(std::vector<Row> rows = {std::begin(Rows), std::end(Rows)}) { records.fill(std::move(rows)); }

    void clickHeader(int column)
    {
        QHeaderView* header = list->header();
        // For example, column 2 starts at 220 and is 110 wide, so the click lands at x 275,
        // halfway down the header.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    }

    QStringList texts(int column) const
    {
        QStringList result;
        for (int row = 0; row < records.rowCount(); ++row)
            result << records.index(row, column).data().toString();
        return result;
    }
    QStringList names() const { return texts(1); }

    static QStringList reversed(QStringList values)
    {
        std::reverse(values.begin(), values.end());
        return values;
    }

    // The UK locale makes the expected texts read dd/MM/yyyy for dates and HH:mm for times.
    ScopedDefaultLocale english{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    Records records;
    QTreeView* list = place(new QTreeView(&window));
    SorterListView sorter;
};

}

// A number held as a text shows as held; a time of day 0 is no time and shows nothing.
TEST_F(SorterListViewTest, EachKindSortsByValueBothWaysAndShowsItsValueAfterwards)
{
    struct Case {
        int column;
        QStringList ascendingNames;
        QStringList ascendingTexts;
    } const cases[] = {
        {0, {"bravo", "Alpha", "charlie", "Delta"}, {" -3", "9", "10", "100"}},
        {1, {"Alpha", "bravo", "charlie", "Delta"}, {"Alpha", "bravo", "charlie", "Delta"}},
        {2, {"Alpha", "charlie", "bravo", "Delta"}, {"", "31/12/1999", "05/03/2004", "05/03/2004"}},
        {3, {"Delta", "bravo", "Alpha", "charlie"}, {"", "08:29", "08:30", "17:05"}},
        {4, {"Alpha", "bravo", "Delta", "charlie"}, {"-5", "7", "40000", "1000000"}},
    };
    // Cases run one after another on the same list, so each new column's first click must sort
    // ascending whatever came before, and the second must reverse both the names and the column's
    // own texts. Column 0 orders " -3", 9, 10, 100 by value, not by text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        clickHeader(c.column);
        EXPECT_EQ(names(), c.ascendingNames);
        EXPECT_EQ(texts(c.column), c.ascendingTexts);
        clickHeader(c.column);
        EXPECT_EQ(names(), reversed(c.ascendingNames));
        EXPECT_EQ(texts(c.column), reversed(c.ascendingTexts));
    }
}

TEST_F(SorterListViewTest, RepeatedClicksReverseTheOrderAndAnotherColumnStartsAscending)
{
    // Column 0 alternates ascending, descending, ascending; column 4 then sorts ascending by
    // count: -5, 7, 40000, 1000000.
    const QStringList byNumber = {"bravo", "Alpha", "charlie", "Delta"};
    const QStringList expected[] = {byNumber, reversed(byNumber), byNumber};
    for (const QStringList& order : expected) {
        clickHeader(0);
        EXPECT_EQ(names(), order);
    }
    clickHeader(4);
    EXPECT_EQ(names(), QStringList({"Alpha", "bravo", "Delta", "charlie"}));
}

TEST_F(SorterListViewTest, ResortRepeatsTheLastSortAfterARefillAndNothingBeforeTheFirstClick)
{
    // Before any click Resort has no sort to repeat, so table order stays.
    sorter.Resort();
    EXPECT_EQ(names(), QStringList({"Delta", "Alpha", "charlie", "bravo"}));
    EXPECT_EQ(texts(4), QStringList({"40000", "-5", "1000000", "7"}));

    clickHeader(4);
    clickHeader(4);
    // The two clicks left column 4 descending. fill puts the rows back in table order, and Resort
    // must bring back 1000000, 40000, 7, -5.
    fill();
    sorter.Resort();
    EXPECT_EQ(names(), QStringList({"charlie", "Delta", "bravo", "Alpha"}));
    EXPECT_EQ(texts(4), QStringList({"1000000", "40000", "7", "-5"}));
}

TEST_F(SorterListViewTest, PlainTextModeOrdersEveryColumnByItsTexts)
{
    // In text mode column 0 compares the texts themselves: the leading space puts " -3" first, and
    // "10" comes before "100" before "9". Column 4 likewise puts "1000000" before "40000".
    sorter.setAsText(true);
    clickHeader(0);
    EXPECT_EQ(texts(0), QStringList({" -3", "10", "100", "9"}));
    clickHeader(0);
    EXPECT_EQ(texts(0), QStringList({"9", "100", "10", " -3"}));
    clickHeader(4);
    EXPECT_EQ(texts(4), QStringList({"-5", "1000000", "40000", "7"}));
    // After a refill in text mode, the test expects Resort to leave the table order.
    fill();
    sorter.Resort();
    EXPECT_EQ(names(), QStringList({"Delta", "Alpha", "charlie", "bravo"}));
}

TEST_F(SorterListViewTest, TheSelectedRowStaysSelectedWithoutASelectionChange)
{
    // charlie starts at row 2 and must follow its row as the sorts move it (rows 2, 2 and 3 for
    // columns 0, 1 and 3), without a single selectionChanged signal.
    list->setCurrentIndex(records.index(2, 0));
    ASSERT_EQ(names().at(2), "charlie");
    QSignalSpy selectionChanged(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    const struct {
        int column;
        int row;
    } clicks[] = {{0, 2}, {1, 2}, {3, 3}};
    for (const auto& click : clicks) {
        clickHeader(click.column);
        EXPECT_EQ(names().indexOf("charlie"), click.row) << click.column;
        EXPECT_EQ(list->currentIndex().row(), click.row) << click.column;
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), click.row) << click.column;
    }
    EXPECT_EQ(selectionChanged.count(), 0);
}

TEST_F(SorterListViewTest, DatesShowInTheUsersShortFormatWithTheWholeYear)
{
    const struct {
        QLocale locale;
        QString text;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "05.03.2004"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "3/5/2004"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Only the default locale changes; DateText is expected to follow it and keep the
        // four-digit year.
        const ScopedDefaultLocale locale(c.locale);
        EXPECT_EQ(SorterListView::DateText(DayNumber::FromDate(QDate(2004, 3, 5))), c.text);
    }
}

TEST_F(SorterListViewTest, ACellThatIsNoNumberIsReportedOnceAndLeavesTheListAsItWas)
{
    MessageBoxRecorder boxes;
    std::vector<Row> rows(std::begin(Rows), std::end(Rows));
    // "nine" in table row 1 makes column 0 unsortable by value. The test expects one message box
    // with the rows left in table order, and column 4 still sorts afterwards.
    rows[1].number = "nine";
    fill(rows);
    clickHeader(0);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(texts(0), QStringList({"100", "nine", "10", " -3"}));
    clickHeader(4);
    EXPECT_EQ(names(), QStringList({"Alpha", "bravo", "Delta", "charlie"}));
}
