/*
 * Tests the journal's cell grid, Matrix: its size limits and range errors, the text each cell kind
 * shows, the refusal of non-numeric values and the double-click cycle of attendance states. It
 * also checks which setters announce a change through OnValueChanged. Recorded attaches a recorder
 * to that callback to count the announcements.
 */
#include "AppError.h"
#include "Matrix.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

struct Recorded {
    Matrix matrix;
    std::vector<std::pair<qint32, qint32>> events;

    Recorded(qint32 cols, qint32 rows)
    {
        // The callback is attached after Initialize, so building the grid records no events. The
        // lambda captures this, so a Recorded must stay where it was built.
        matrix.Initialize(cols, rows);
        matrix.OnValueChanged = [this](qint32 col, qint32 row) { events.emplace_back(col, row); };
    }
};

qint32 errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const AppError& error) {
        // Returns the AppError number, or 0 when the work throws nothing; other exceptions pass
        // through.
        return error.number();
    }
    return 0;
}

}

TEST(GridModel, ANewMatrixHoldsUnmarkedCellsOfWidth700AndLargeJournalsFit)
{
    Recorded small(12, 3);
    EXPECT_EQ(small.matrix.ColCount(), 12);
    EXPECT_EQ(small.matrix.RowCount(), 3);
    for (qint32 row = 0; row < 3; ++row) {
        for (qint32 col = 0; col < 12; ++col) {
            EXPECT_EQ(small.matrix.CellType(col, row), GridCell::NotMarked);
            EXPECT_EQ(small.matrix.CellValue(col, row), "");
            EXPECT_EQ(small.matrix.width(col, row), 700);
        }
    }
    Matrix large;
    // 310 × 201 is 62310 cells, so a cell's index must not be limited to 16 bits.
    large.Initialize(310, 201); // 300 class days, 200 students: beyond 32767 cells
    large.setCellType(309, 200, GridCell::Late);
    EXPECT_EQ(large.CellValue(309, 200), "L");
    // Columns run from 0 to 309, so 310 is one past the end.
    EXPECT_EQ(errorOf([&] { large.CellType(310, 0); }), AppError::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { large.CellType(0, -1); }), AppError::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { large.Initialize(100000, 100000); }), AppError::Overflow);
    EXPECT_EQ(large.ColCount(), 310) << "a refused size keeps the cells";
}

TEST(GridModel, DisplayTextFollowsTheKindAndOnlyNumbersAreStored)
{
    Recorded model(2, 1);
    Matrix& matrix = model.matrix;
    const struct {
        qint32 type;
        const char* shown;
    } cases[] = {{0, ""}, {1, "P"}, {2, "L"}, {3, "S"}, {4, "A"}, {100, "12"}, {110, "Ann"}, {120, "Ann"}, {7, ""}};
    matrix.setName(0, 0, "Ann");
    matrix.setCellValue(0, 0, "12");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        matrix.setCellType(0, 0, c.type);
        EXPECT_EQ(matrix.CellValue(0, 0), c.shown);
    }
    model.events.clear();
    // Empty, blank, alphabetic and partly numeric text are each refused; none of them may announce
    // a change or replace the stored "12".
    for (const char* refused : {"", "  ", "abc", "1x"}) {
        SCOPED_TRACE(refused);
        try {
            matrix.setCellValue(0, 0, refused);
            ADD_FAILURE() << "accepted";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_EQ(error.source(), "GridCell");
            EXPECT_EQ(error.description(), "The value must be numeric");
        }
    }
    EXPECT_TRUE(model.events.empty());
    EXPECT_EQ(matrix.StoredValue(0, 0), "12");
    // A number with surrounding spaces is accepted and announced once.
    matrix.setCellValue(0, 0, " 75 ");
    EXPECT_EQ(model.events.size(), 1u);
}

TEST(GridModel, DoubleClickCyclesTheStatesAndEveryChangeOfLookIsAnnounced)
{
    Recorded model(3, 1);
    Matrix& matrix = model.matrix;
    QStringList shown;
    for (int step = 0; step < 6; ++step) {
        matrix.DblClick(0, 0);
        shown << matrix.CellValue(0, 0);
    }
    // Six clicks starting from unmarked give P, L, S, A, back to unmarked, then P again; every
    // click announces.
    EXPECT_EQ(shown, QStringList({"P", "L", "S", "A", "", "P"}));
    EXPECT_EQ(model.events.size(), 6u);

    for (const qint32 type : {100, 110, 120, 7}) {
        SCOPED_TRACE(type);
        matrix.setCellType(1, 0, type);
        model.events.clear();
        matrix.DblClick(1, 0);
        EXPECT_EQ(matrix.CellType(1, 0), type);
        // For types outside the cycle the type stays as it was, yet the click is still announced.
        EXPECT_EQ(model.events.size(), 1u) << "announced although nothing changed";
    }
    const struct {
        qint32 type;
        bool announced;
    } names[] = {{110, true}, {100, false}, {120, false}};
    for (const auto& c : names) {
        matrix.setCellType(2, 0, c.type);
        model.events.clear();
        matrix.setName(2, 0, "x");
        EXPECT_EQ(!model.events.empty(), c.announced) << c.type;
    }
    model.events.clear();
    // Width, description, tag and a replaced cell change nothing that is announced.
    matrix.setWidth(2, 0, 1500);
    matrix.setDescription(2, 0, "note");
    matrix.setCellTag(2, 0, Variant(5));
    matrix.AddCell(2, 0, std::make_shared<GridCell>());
    EXPECT_TRUE(model.events.empty());
}
