/*
 * Drives the real mouse through a MouseScript against the student list's delete questions and the
 * student card, and checks that a click landing on a window another click has just opened or
 * closed is not taken twice. The helpers find a shown message box by its prompt, build a wait
 * condition that holds once the box is framed and still, and count live students to see whether a
 * delete went through. Each test opens the list through the fixture, then repeats its gesture once
 * per case.
 */
#include "GestureFixture.h"
#include "ModuleSql.h"
#include "MouseScript.h"
#include "ScopedSeam.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

// Clicks made with the real mouse through the window system around a window that a click opened or
// closed: a double-click answers one question, and a quick click after a card closes is a click.
namespace {

using namespace Gestures;

// The shown message box whose text begins with `prompt`, or none.
QMessageBox* shownBox(const QString& prompt)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->isVisible() && box->text().startsWith(prompt))
            return box;
    }
    return nullptr;
}

// A condition that holds once the box is shown, framed, and has kept its place for a moment.
std::function<bool()> settles(const QString& prompt, QMessageBox*& box)
{
    // The rectangle and timer sit in shared pointers so every copy of the returned lambda keeps
    // one record across calls; box is captured by reference, so the caller's pointer is refreshed
    // on each call and must outlive the condition.
    auto last = std::make_shared<QRect>();
    auto since = std::make_shared<QElapsedTimer>();
    return [prompt, &box, last, since] {
        box = shownBox(prompt);
        // An outer rectangle equal to the box's own geometry means no frame surrounds it yet, so
        // the condition keeps waiting.
        if (!box || outerOf(box) == box->geometry())
            return false;
        // Any move or resize, and the very first call, restart the count; a box that shifts at 150
        // ms must then hold still until 350 ms.
        if (outerOf(box) != *last || !since->isValid()) {
            *last = outerOf(box);
            since->start();
            return false;
        }
        return since->elapsed() >= 200;
    };
}

QPoint middleOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

int liveStudents()
{
    return ModuleSql::ExecuteScalar(QStringLiteral("select count(*) from Students where deleted=0")).toInt();
}

class ClickGestureTest : public GestureFixture {};

}

TEST_F(ClickGestureTest, ADoubleClickOnYesAnswersTheFirstQuestionOnlyAndTheSecondWaitsForItsOwnClick)
{
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    QWidget* list = openStudentList(form);
    ASSERT_NE(list, nullptr);
    QAbstractItemView* view = listOf(list);
    // The questions are the real boxes, answered with the mouse.
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBoxes(MessageBox::seam(), nullptr);
    // No comes first, so the student at row 2 is still there for the Yes round, which then removes
    // it.
    for (const QMessageBox::StandardButton secondAnswer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(secondAnswer == QMessageBox::Yes ? "the second question answered Yes" : "answered No");
        view->setCurrentIndex(view->model()->index(2, 1));
        const int before = liveStudents();
        QMessageBox* first = nullptr;
        QMessageBox* second = nullptr;
        bool stillAsked = false;
        int liveWhileAsked = -1;
        MouseScript script(WaitSeconds);
        // Two presses 100 ms apart on Yes form a double-click; only the first may answer, and the
        // second press must not reach the next question.
        script.waitUntil("the first question", settles(QStringLiteral("Do you want to delete"), first))
            .moveTo([&] { return middleOf(first->button(QMessageBox::Yes)); })
            .waitUntil("the first question under the pointer", [&] { return RealMouse::IsUnderPointer(first); })
            .press().pause(100).release().pause(100).press().pause(100).release()
            .waitUntil("the second question", settles(QStringLiteral("Are you sure?"), second))
            // The user reads it: a double-click would be long over.
            .pause(GestureMs + 100)
            .then([&] {
                // Read after the pause: a second box already gone, or a count already lowered,
                // would mean the double-click's second press answered it.
                stillAsked = second->isVisible();
                liveWhileAsked = liveStudents();
            })
            .moveTo([&] { return middleOf(second->button(secondAnswer)); })
            .waitUntil("the second question under the pointer", [&] { return RealMouse::IsUnderPointer(second); })
            .press().pause(100).release()
            .onFailure([] {
                // On a failed step every shown box is answered No, so the delete's questions end
                // and the trigger call below can return.
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                        box->done(QMessageBox::No);
                }
            });
        // Started before the trigger, because the delete shows its questions modally and the
        // trigger returns only after they are answered.
        script.start();
        list->findChild<QAction*>("delete")->trigger();
        ASSERT_TRUE(script.finished()) << script.failure().toStdString();
        EXPECT_TRUE(stillAsked) << "the second click answered \"Are you sure?\"";
        EXPECT_EQ(liveWhileAsked, before) << "the student was deleted before the second answer";
        EXPECT_EQ(liveStudents(), secondAnswer == QMessageBox::Yes ? before - 1 : before);
        pause();
    }
}

TEST_F(ClickGestureTest, AfterACardClosesADoubleClickOnCloseEndsThereAndAQuickClickOnAnotherRowSelectsIt)
{
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    QWidget* list = openStudentList(form);
    ASSERT_NE(list, nullptr);
    QAbstractItemView* view = listOf(list);
    const struct {
        const char* name;
        // Rows below the row under Close where the second click lands.
        int rowsBelow;
        bool selects;
    } cases[] = {
        {"a double-click on Close", 0, false},
        {"a quick click on another row", 1, true},
    };
    // Set once, in the first case; every later case then expects Close at this same screen point,
    // so the list need not move again.
    QPoint point;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->setCurrentIndex(view->model()->index(0, 1));
        list->findChild<QAction*>("edit")->trigger();
        QWidget* card = nullptr;
        ASSERT_TRUE(waitFor("the card to open", [&] { return (card = shownWindow("FormStudent")) != nullptr; }));
        waitSettled(card);
        // The card near the screen's corner, and the list moved so that a row other than the card's
        // lies under its Close button.
        ASSERT_TRUE(moveFrameTo(card, QPoint(10, 10)));
        auto* close = card->findChild<QPushButton*>("btnCancel");
        ASSERT_NE(close, nullptr);
        if (point.isNull()) {
            point = middleOf(close);
            // Shifts the list's frame by the distance from its viewport's middle to Close's
            // middle; Close at (300,200) and the viewport's middle at (500,400) move the frame by
            // (-200,-200).
            const QPoint corner = outerOf(list).topLeft() + (point - middleOf(view->viewport()));
            ASSERT_TRUE(moveFrameTo(list, corner));
        }
        ASSERT_EQ(middleOf(close), point);
        const QModelIndex underClose = view->indexAt(view->viewport()->mapFromGlobal(point));
        ASSERT_TRUE(underClose.isValid());
        // Row 0 is the card's own row and the current one, so a different row under Close lets a
        // wrongly delivered click show as a new selection.
        ASSERT_NE(underClose.row(), 0);
        const QModelIndex target = view->model()->index(underClose.row() + c.rowsBelow, underClose.column());
        const QPoint second = view->viewport()->mapToGlobal(view->visualRect(target).center());
        ASSERT_EQ(view->indexAt(view->viewport()->mapFromGlobal(second)), target);

        pointAt(point, card);
        click();
        ASSERT_TRUE(waitFor("the card to close", [&] { return !card->isVisible(); }));
        pointAt(second, list);
        const PressCount count(list);
        click();
        if (c.selects) {
            EXPECT_TRUE(waitFor("the row under the pointer to be selected",
                                [&] { return view->currentIndex().row() == target.row(); }));
        } else {
            // The press must first be seen reaching the list; the 300 ms wait then gives any
            // selection or card it might cause time to appear before the checks.
            ASSERT_TRUE(waitFor("the second press to reach the program", [&] { return count.presses() == 1; }));
            QTest::qWait(300);
            EXPECT_EQ(view->currentIndex().row(), 0) << "the second click selected the row beneath";
            EXPECT_EQ(shownWindow("FormStudent"), nullptr) << "the second click opened a card";
        }
        if (QWidget* reopened = shownWindow("FormStudent"))
            reopened->close();
        pause();
    }
    EXPECT_TRUE(boxes.shown().empty());
}
