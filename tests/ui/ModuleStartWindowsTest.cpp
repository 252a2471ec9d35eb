/*
 * Table-driven checks of ModuleStart's helper routines: two-step confirmation boxes, fitting a
 * label to a photo, picking a neighbouring row, showing stored data after a failed change,
 * swapping and clearing collections, choosing a combo entry by text, clearing command parameters
 * and waiting on a hidden window. SCOPED_TRACE names the row of each table that fails.
 */
#include "Command.h"
#include "Connection.h"
#include "MessageBoxRecorder.h"
#include "ModuleStartWindows.h"
#include "Recordset.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <vector>

using Answer = MessageBox::Answer;

TEST(ConfirmTwiceTest, AsksTheSecondQuestionOnlyAfterYesAndAgreesOnlyToTwoYeses)
{
    const QString question = "Do you want to remove all classes?";
    struct Case {
        std::vector<Answer> answers;
        bool agreed;
        QStringList asked;
    } const cases[] = {
        {{Answer::No}, false, {question}},
        {{Answer::Yes, Answer::No}, false, {question, "Are you sure?"}},
        {{Answer::Yes, Answer::Yes}, true, {question, "Are you sure?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.size());
        // A new recorder for each case starts with no prompts; the queued answers are used one per
        // box, in order.
        MessageBoxRecorder boxes;
        for (Answer answer : c.answers)
            boxes.queueAnswer(answer);
        EXPECT_EQ(ModuleStart::ConfirmTwice(question), c.agreed);
        EXPECT_EQ(boxes.prompts(), c.asked);
        for (const MessageBox::Request& box : boxes.shown()) {
            EXPECT_EQ(box.buttons, MessageBox::Buttons::YesNo);
            EXPECT_EQ(box.icon, MessageBox::Icon::Question);
            EXPECT_EQ(box.title, "Tallowfield");
        }
    }
}

TEST(FitPictureTest, ALargerPhotoShrinksByTheSmallerScaleAndASmallerOneKeepsItsSize)
{
    using Fit = void (*)(QLabel*, const QPixmap&);
    struct Case {
        const char* name;
        Fit fit;
        QSize photo;
        QSize box;
        bool stretched;
    } const cases[] = {
        {"card, exactly the box", ModuleStart::FitPictureToImage, {85, 104}, {85, 104}, false},
        {"card, smaller", ModuleStart::FitPictureToImage, {50, 60}, {50, 60}, false},
        {"card, twice the box", ModuleStart::FitPictureToImage, {170, 208}, {85, 104}, true},
        {"card, wide (42.5 rounds to even)", ModuleStart::FitPictureToImage, {200, 100}, {85, 42}, true},
        {"card, square", ModuleStart::FitPictureToImage, {300, 300}, {85, 85}, true},
        {"card, slightly taller than wide", ModuleStart::FitPictureToImage, {100, 110}, {85, 94}, true},
        {"card, too tall only", ModuleStart::FitPictureToImage, {60, 208}, {30, 104}, true},
        {"ID card, twice the box", ModuleStart::FitPictureToImageSmall, {146, 182}, {73, 91}, true},
        {"ID card, square", ModuleStart::FitPictureToImageSmall, {100, 100}, {73, 73}, true},
        {"ID card, smaller", ModuleStart::FitPictureToImageSmall, {60, 80}, {60, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel box;
        QPixmap photo(c.photo);
        photo.fill(Qt::darkGreen);
        // Worked numbers for the card box of 85 by 104: a 200 by 100 photo has scales 0.425 and
        // 1.04, so the smaller one gives 85 by 42.5, which becomes 42. A 100 by 110 photo gives 85
        // by 93.5, which becomes 94. The ID card box is 73 by 91.
        c.fit(&box, photo);
        EXPECT_EQ(box.size(), c.box);
        EXPECT_EQ(box.minimumSize(), c.box);
        EXPECT_EQ(box.maximumSize(), c.box);
        EXPECT_EQ(box.hasScaledContents(), c.stretched);
        // The pixmap keeps its own size; only the label is resized, and scaled contents stretch
        // the picture when the photo is larger.
        EXPECT_EQ(box.pixmap().size(), c.photo);
    }
}

TEST(NeighbourIndexTest, TakesTheRowAfterExceptAfterTheLastRow)
{
    struct Case {
        // Indexes count from 1: the neighbour is the next row unless the index is the last row,
        // where it is the row before, and a count of 0 or 1 gives -1.
        qint32 index, count, neighbour;
    } const cases[] = {
        {1, 0, -1}, {1, 1, -1}, {3, 3, 2}, {1, 5, 2}, {2, 5, 3}, {5, 5, 4}, {40000, 70000, 40001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        EXPECT_EQ(ModuleStart::NeighbourIndex(c.index, c.count), c.neighbour);
    }
}

TEST(ShowStoredOnFailureTest, ShowsTheStoredListOnlyAfterAFailedChangeAndRaisesTheFailureAgain)
{
    const struct {
        const char* name;
        bool fails;
        QStringList steps;
    } cases[] = {
        {"the change goes through", false, {"change"}},
        {"the change is refused", true, {"change", "show", "raised: refused"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList steps;
        try {
            // The show step runs only when the change throws an AppError, and the same error is
            // thrown again afterwards with its description, "refused", kept.
            ModuleStart::ShowStoredOnFailure(
                [&] {
                    steps << "change";
                    if (c.fails)
                        throw AppError(AppError::UserMessage, "test", "refused");
                },
                [&] { steps << "show"; });
        } catch (const AppError& error) {
            steps << "raised: " + error.description();
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(CollectionRoutinesTest, SwapExchangesAnyTwoPositionsAndClearLeavesNothing)
{
    const struct {
        qint16 i;
        qint16 j;
        QStringList result;
    } cases[] = {
        {1, 3, {"c", "b", "a", "d"}},
        {3, 1, {"c", "b", "a", "d"}},
        {2, 3, {"a", "c", "b", "d"}},
        {4, 4, {"a", "b", "c", "d"}},
    };
    // Positions count from 1, the order of the two does not matter, and swapping a position with
    // itself changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1, %2").arg(c.i).arg(c.j).toStdString());
        QStringList items = {"a", "b", "c", "d"};
        ModuleStart::SwapCollectionItems(items, c.i, c.j);
        EXPECT_EQ(items, c.result);
    }
    std::vector<int> numbers = {1, 2, 3};
    // With three elements, positions 0 and 4 are both out of range and raise AppError.
    EXPECT_THROW(ModuleStart::SwapCollectionItems(numbers, 0, 2), AppError);
    EXPECT_THROW(ModuleStart::SwapCollectionItems(numbers, 1, 4), AppError);
    ModuleStart::ClearCollection(numbers);
    EXPECT_TRUE(numbers.empty());
}

TEST(ComboRoutinesTest, SelectByTextTakesOnlyAnExactMatchAndClearEmptiesTheBox)
{
    QComboBox combo;
    combo.addItems({"English", "Arabic", "arabic", "Arabic"});
    combo.setCurrentIndex(0);
    // The rows run in order on one combo: only a match with the same case and the full text moves
    // the index, the first of two equal entries wins, and any other text leaves the previous
    // choice at 1.
    const struct {
        const char* text;
        int selected;
    } cases[] = {
        {"arabic", 2},
        {"Arabic", 1},
        {"ARABIC", 1},
        {"Arab", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ModuleStart::SelectComboByText(&combo, c.text);
        EXPECT_EQ(combo.currentIndex(), c.selected);
    }
    ModuleStart::ClearCombo(&combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST(ClearAdoCollectionTest, TheCommandRunsWithTheParametersGivenAfterwardsOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("test.db");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ado::Connection connection;
    connection.Open(path);
    ado::Command command(connection, "select ? as answer");
    command.AppendParameter(ado::ParameterType::Text, "old");
    command.AppendParameter(ado::ParameterType::Text, "older");
    ModuleStart::ClearAdoCollection(command);
    command.AppendParameter(ado::ParameterType::Text, "new");
    // The query has a single placeholder, so if the cleared parameters were still there it would
    // be bound to "old" instead of "new".
    EXPECT_EQ(command.Execute()->Value("answer").toText(), "new");
}

TEST(WaitWhileVisibleTest, ReturnsOnceTheWindowIsHiddenWhileEventsGoOn)
{
    QWidget window;
    window.show();
    // The hide fires from the event loop after 50 ms, so WaitWhileVisible has to keep processing
    // events or it would never return.
    QTimer::singleShot(50, &window, &QWidget::hide);
    QElapsedTimer waited;
    waited.start();
    ModuleStart::WaitWhileVisible(&window);
    EXPECT_FALSE(window.isVisible());
    // The check uses 40 rather than 50 to leave room for timer jitter.
    EXPECT_GE(waited.elapsed(), 40);
    // When the window is already hidden, the wait returns at once.
    ModuleStart::WaitWhileVisible(&window);
}
