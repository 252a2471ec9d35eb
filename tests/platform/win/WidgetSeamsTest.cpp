#include "Beep.h"
#include "MessageBox.h"
#include "Screen.h"
#include "ScopedSeam.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

TEST(WidgetSeams, InstalledTheBoxIsARealWindowAndTheScreenIsKnown)
{
    WidgetSeams::Install();
    EXPECT_TRUE(Screen::Size().isValid());
    // Lifts the test main's stand-in for boxes no test answers: this test answers the real box.
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBox(MessageBox::seam(), nullptr);

    // The real box waits for a choice: close it from outside as a user would with No.
    QString seenText;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                seenText = box->text();
                box->button(QMessageBox::No)->click();
            }
        }
    });
    EXPECT_EQ(MessageBox::Show("Delete it?", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
              MessageBox::Answer::No);
    EXPECT_EQ(seenText, "Delete it?");
}

namespace {

// Where each part of a shown box stands from its left edge, -1 for a part it lacks.
struct BoxPlaces {
    int yes;
    int no;
    int cancel;
    int icon;
    int text;
};

BoxPlaces PlacesOn(QMessageBox& box)
{
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    const auto left = [&box](const QWidget* part) { return part ? part->mapTo(&box, QPoint()).x() : -1; };
    return {left(box.button(QMessageBox::Yes)), left(box.button(QMessageBox::No)),
            left(box.button(QMessageBox::Cancel)), left(box.findChild<QLabel*>("qt_msgboxex_icon_label")),
            left(box.findChild<QLabel*>("qt_msgbox_label"))};
}

// A window reading in one direction, with a field to work in.
struct ReadingWindow {
    explicit ReadingWindow(Qt::LayoutDirection direction)
    {
        window.setLayoutDirection(direction);
        field = new QLineEdit(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QLineEdit* field;
};

}

TEST(WidgetSeams, ABoxReadsInTheDirectionOfTheWindowItComesFrom)
{
    const struct {
        const char* name;
        Qt::LayoutDirection window;
        // Whether the box names a field of the window as its owner, and whether the window is still
        // active when the box is made.
        bool owned;
        bool active;
        Qt::LayoutDirection box;
    } cases[] = {
        {"owned by a field of a mirrored window", Qt::RightToLeft, true, false, Qt::RightToLeft},
        {"owned by a field of a window read from the left", Qt::LeftToRight, true, true, Qt::LeftToRight},
        {"no owner, from the active mirrored window", Qt::RightToLeft, false, true, Qt::RightToLeft},
        {"no owner, the mirrored window last worked in, none active", Qt::RightToLeft, false, false, Qt::RightToLeft},
        {"no owner, from the active window read from the left", Qt::LeftToRight, false, true, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow asking(c.window);
        if (!c.active)
            QApplication::setActiveWindow(nullptr);
        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {"Do you want to delete 'Amal' ?", MessageBox::Buttons::YesNoCancel, MessageBox::Icon::Question, "Title",
             c.owned ? asking.field : nullptr});
        EXPECT_EQ(box->layoutDirection(), c.box);
        const BoxPlaces at = PlacesOn(*box);
        EXPECT_TRUE(at.cancel >= 0 && at.icon >= 0 && at.text >= 0);
        if (c.box == Qt::RightToLeft) {
            EXPECT_TRUE(at.yes > at.no && at.no > at.cancel) << at.yes << " " << at.no << " " << at.cancel;
            EXPECT_GT(at.icon, at.text);
        } else {
            EXPECT_TRUE(at.yes < at.no && at.no < at.cancel) << at.yes << " " << at.no << " " << at.cancel;
            EXPECT_LT(at.icon, at.text);
        }
    }
}

TEST(WidgetSeams, ABoxWithNoWindowAroundReadsFromTheLeft)
{
    { ReadingWindow closed(Qt::RightToLeft); }
    QApplication::setActiveWindow(nullptr);
    const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
        {"Error", MessageBox::Buttons::Ok, MessageBox::Icon::Critical, "Title", nullptr});
    EXPECT_EQ(box->layoutDirection(), Qt::LeftToRight);
}

TEST(WidgetSeams, BothQuestionsOfADeletionAskedFromAMirroredWindowAreMirrored)
{
    WidgetSeams::Install();
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBox(MessageBox::seam(), nullptr);
    ReadingWindow asking(Qt::RightToLeft);
    // Each box is answered Yes as the user would, once it is up; the second comes right after the
    // first has closed, as a deletion asks "Are you sure?".
    std::vector<BoxPlaces> seen;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft) << qPrintable(box->text());
        seen.push_back(PlacesOn(*box));
        box->button(QMessageBox::Yes)->click();
    };
    for (const char* question : {"Do you want to delete 'Amal' ?", "Are you sure?"}) {
        QTimer::singleShot(0, answer);
        EXPECT_EQ(MessageBox::Show(question, MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
                  MessageBox::Answer::Yes);
    }
    ASSERT_EQ(seen.size(), 2U);
    for (const BoxPlaces& at : seen) {
        EXPECT_TRUE(at.no >= 0 && at.text >= 0);
        EXPECT_GT(at.yes, at.no);
        EXPECT_GT(at.icon, at.text);
    }
}
