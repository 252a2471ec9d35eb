#include "Beep.h"
#include "MessageBox.h"
#include "Screen.h"
#include "ScopedSeam.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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

TEST(WidgetSeams, ABoxAskedAfterAChooserClosedReadsInTheDirectionOfTheWindowThatOpenedIt)
{
    WidgetSeams::Install();
    const struct {
        const char* name;
        // The chooser reads from the left, as a dialog whose texts stay English does; once closed it
        // is gone, or kept hidden for its next opening.
        bool destroyed;
    } cases[] = {{"the chooser gone", true}, {"the chooser hidden", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow asking(Qt::RightToLeft);
        auto chooser = std::make_unique<QDialog>(&asking.window);
        chooser->setLayoutDirection(Qt::LeftToRight);
        auto* choice = new QLineEdit(chooser.get());
        chooser->show();
        QApplication::setActiveWindow(chooser.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
        choice->setFocus();
        chooser->accept();
        // The window that opened the chooser is not active again yet when the refusal comes.
        QApplication::setActiveWindow(nullptr);
        if (c.destroyed)
            chooser.reset();

        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {"The class is full.", MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation, "Title", nullptr});
        EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
        const BoxPlaces at = PlacesOn(*box);
        EXPECT_GT(at.icon, at.text);
    }
}

namespace {

// Where each line of a shown box's text begins and ends, from the left of the box's text.
std::vector<std::pair<int, int>> LinesOn(QMessageBox& box)
{
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    std::vector<std::pair<int, int>> lines;
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    const QTextDocument* text = label ? label->findChild<QTextDocument*>() : nullptr;
    if (!text) {
        ADD_FAILURE() << "the box's text is not laid out as a document";
        return lines;
    }
    for (QTextBlock paragraph = text->begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        const QTextLayout* layout = paragraph.layout();
        for (int line = 0; line < layout->lineCount(); ++line) {
            const QRectF drawn = layout->lineAt(line).naturalTextRect().translated(layout->position());
            lines.emplace_back(qRound(drawn.left()), qRound(drawn.right()));
        }
    }
    return lines;
}

}

TEST(WidgetSeams, ABoxsTextIsOneBlockAlignedOnTheSideItsWindowReadsFrom)
{
    const QString arabic = QString::fromUtf8(
        "حُذف الصف في نسخة أخرى من البرنامج بعد أن فتحت سجله، فلم يُحفظ شيء، ولا يمكن أن يُخزَّن له شيء بعد "
        "الآن. تغييراتك ما زالت معروضة: لتحتفظ بنسخة منها اطبع السجل، ثم أغلقه وأجب بـ«لا» حين يسأل عن حفظ التغييرات.");
    const QString english = QStringLiteral(
        "The class was deleted in another copy of the program after you opened its journal, so nothing was saved, "
        "and nothing can be stored for it any more. Your changes are still shown.");
    const struct {
        const char* name;
        Qt::LayoutDirection window;
        QString text;
    } cases[] = {
        {"an Arabic refusal behind an English word", Qt::RightToLeft,
         QStringLiteral("Error: ") + arabic + QStringLiteral("\nSend bug report now?")},
        {"Arabic words after a Latin name", Qt::RightToLeft, QStringLiteral("Amal ") + arabic},
        {"Arabic words alone", Qt::RightToLeft, arabic},
        {"English words after an Arabic name", Qt::LeftToRight, QString::fromUtf8("أمل ") + english},
        {"an English refusal", Qt::LeftToRight, QStringLiteral("Error: ") + english + QStringLiteral("\nSend bug report now?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow asking(c.window);
        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {c.text, MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation, "Title", asking.field});
        const std::vector<std::pair<int, int>> lines = LinesOn(*box);
        ASSERT_GE(lines.size(), 3U) << "the text is long enough to wrap";
        const auto startSide = [&c](const std::pair<int, int>& line) {
            return c.window == Qt::RightToLeft ? line.second : line.first;
        };
        for (const auto& line : lines)
            EXPECT_NEAR(startSide(line), startSide(lines.front()), 1) << line.first << " to " << line.second;
    }
}

TEST(WidgetSeams, TheFileDialogReadsInTheDirectionOfTheWindowItComesFrom)
{
    const struct {
        const char* name;
        Qt::LayoutDirection window;
        bool owned;
    } cases[] = {
        {"owned by a field of a mirrored window", Qt::RightToLeft, true},
        {"no owner, from the active mirrored window", Qt::RightToLeft, false},
        {"owned by a field of a window read from the left", Qt::LeftToRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow asking(c.window);
        const std::unique_ptr<QFileDialog> dialog = WidgetSeams::BuildFileDialog(
            {c.owned ? asking.field : nullptr, "Select student's picture", "Jpg files (*.jpg)", QString()});
        EXPECT_EQ(dialog->layoutDirection(), c.window);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->windowTitle(), "Select student's picture");
    }
}
