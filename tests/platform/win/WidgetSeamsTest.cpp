/*
 * Exercises WidgetSeams with real Qt widgets. Install makes the joined-mnemonic style the
 * application's and shows real message boxes. BuildMessageBox and BuildFileDialog take their
 * direction from the window the request comes from, found by the owner field or by the active or
 * last used window, and fall back to the direction given by SetDirectionWithoutWindow. Each box is
 * shown and measured: the positions of buttons, icon and text show mirroring, and its laid-out
 * text is checked line by line, paragraph by paragraph, and by copying a selection.
 */
#include "Beep.h"
#include "DrawnParagraph.h"
#include "JoinedMnemonicStyle.h"
#include "MessageBox.h"
#include "Screen.h"
#include "ScopedSeam.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

TEST(WidgetSeams, InstalledTheBoxIsARealWindowAndTheScreenIsKnown)
{
    WidgetSeams::Install();
    // The screen size is asked only after Install has run.
    EXPECT_TRUE(Screen::Size().isValid());
    // Lifts the test main's stand-in for boxes no test answers: this test answers the real box.
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBox(MessageBox::seam(), nullptr);

    // The real box waits for a choice: close it from outside as a user would with No.
    QString seenText;
    // A zero-delay timer runs at the next turn of the event loop, which is the box's own modal
    // loop started by Show below, so by then the box is up and visible.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                seenText = box->text();
                // Clicking No ends the modal loop, and Show must turn that button into Answer::No.
                box->button(QMessageBox::No)->click();
            }
        }
    });
    EXPECT_EQ(MessageBox::Show("Delete it?", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
              MessageBox::Answer::No);
    EXPECT_EQ(seenText, "Delete it?");
}

// The program's start, as it runs before the first window, gives every window the style that keeps
// an Arabic word joined under its Alt letter.
TEST(WidgetSeams, TheStartGivesEveryWindowTheStyleThatKeepsUnderlinedWordsJoined)
{
    // Fusion is set first, so the check before Install shows that the joined style is not already
    // the application's.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_FALSE(dynamic_cast<JoinedMnemonicStyle*>(QApplication::style()));
    WidgetSeams::Install();
    EXPECT_TRUE(dynamic_cast<JoinedMnemonicStyle*>(QApplication::style()));
}

namespace {

// Where each part of a shown box stands from its left edge, -1 for a part it lacks.
struct BoxPlaces {
    // Each field is the x of the part's top-left corner in the box's coordinates.
    int yes;
    int no;
    int cancel;
    int icon;
    int text;
};

BoxPlaces PlacesOn(QMessageBox& box)
{
    // Positions are final only once the box is shown and laid out, so it is shown and waited on
    // before anything is measured.
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Buttons the box lacks come back null from button(), and a null part gives -1.
    const auto left = [&box](const QWidget* part) { return part ? part->mapTo(&box, QPoint()).x() : -1; };
    // The icon and the text are found by the object names QMessageBox gives its own labels.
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
        // The window is made active by hand as well as shown, so the test does not depend on the
        // window system to give it focus.
        QApplication::setActiveWindow(&window);
        // The field takes focus as it would while the user types in the window.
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
        // With activation taken away, only the owner or the window last worked in can give the box
        // its direction.
        if (!c.active)
            QApplication::setActiveWindow(nullptr);
        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {"Do you want to delete 'Amal' ?", MessageBox::Buttons::YesNoCancel, MessageBox::Icon::Question, "Title",
             c.owned ? asking.field : nullptr});
        // The direction is checked before the box is shown, so it must be set when the box is
        // built.
        EXPECT_EQ(box->layoutDirection(), c.box);
        const BoxPlaces at = PlacesOn(*box);
        EXPECT_TRUE(at.cancel >= 0 && at.icon >= 0 && at.text >= 0);
        // A mirrored box puts Yes furthest right, Cancel furthest left and the icon right of the
        // text. A box read from the left reverses both orders.
        if (c.box == Qt::RightToLeft) {
            EXPECT_TRUE(at.yes > at.no && at.no > at.cancel) << at.yes << " " << at.no << " " << at.cancel;
            EXPECT_GT(at.icon, at.text);
        } else {
            EXPECT_TRUE(at.yes < at.no && at.no < at.cancel) << at.yes << " " << at.no << " " << at.cancel;
            EXPECT_LT(at.icon, at.text);
        }
    }
}

TEST(WidgetSeams, ABoxOrDialogWithNoWindowAroundReadsInTheDirectionGivenForThat)
{
    const struct {
        const char* name;
        // The direction given for boxes without a window, none when nothing was given.
        std::optional<Qt::LayoutDirection> given;
        Qt::LayoutDirection box;
    } cases[] = {
        {"none given", std::nullopt, Qt::LeftToRight},
        {"from the right", Qt::RightToLeft, Qt::RightToLeft},
        {"from the left", Qt::LeftToRight, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        { ReadingWindow closed(c.box == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft); }
        QApplication::setActiveWindow(nullptr);
        // When nothing is given, the box falls back to left to right.
        if (c.given)
            WidgetSeams::SetDirectionWithoutWindow([&c] { return *c.given; });
        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {"Error", MessageBox::Buttons::Ok, MessageBox::Icon::Critical, "Title", nullptr});
        const std::unique_ptr<QFileDialog> dialog =
            WidgetSeams::BuildFileDialog({nullptr, "Select database location", "All files (*.*)", QString()});
        // The given direction is cleared right after building, so it leaks into neither the next
        // case nor other tests. The built widgets keep the direction they got.
        WidgetSeams::SetDirectionWithoutWindow(nullptr);
        EXPECT_EQ(box->layoutDirection(), c.box);
        EXPECT_EQ(dialog->layoutDirection(), c.box);
        const BoxPlaces at = PlacesOn(*box);
        // A box with only Ok has no Yes or No to compare, so the icon's place against the text
        // shows the mirroring.
        EXPECT_EQ(at.icon > at.text, c.box == Qt::RightToLeft) << at.icon << " " << at.text;
    }

    // A window around goes before the direction given.
    ReadingWindow asking(Qt::LeftToRight);
    WidgetSeams::SetDirectionWithoutWindow([] { return Qt::RightToLeft; });
    const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
        {"Error", MessageBox::Buttons::Ok, MessageBox::Icon::Critical, "Title", nullptr});
    WidgetSeams::SetDirectionWithoutWindow(nullptr);
    // The active window decides, even though a right-to-left direction was given.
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
    // The answer looks for the modal box and tries again every 10 ms until one is up, since the
    // timer can fire before Show has opened it. It captures itself by reference so it can schedule
    // itself again.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft) << qPrintable(box->text());
        seen.push_back(PlacesOn(*box));
        // Clicking Yes ends that box's modal loop. Show returns, and the loop in the test asks the
        // next question.
        box->button(QMessageBox::Yes)->click();
    };
    for (const char* question : {"Do you want to delete 'Amal' ?", "Are you sure?"}) {
        // Each question gets its own timer, started before Show, and the modal loop of that
        // question's box runs it.
        QTimer::singleShot(0, answer);
        EXPECT_EQ(MessageBox::Show(question, MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
                  MessageBox::Answer::Yes);
    }
    // Exactly two boxes were seen, so none was answered twice and none was missed.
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
        // The chooser is a child dialog of the mirrored window, but it reads from the left itself.
        auto chooser = std::make_unique<QDialog>(&asking.window);
        chooser->setLayoutDirection(Qt::LeftToRight);
        auto* choice = new QLineEdit(chooser.get());
        chooser->show();
        QApplication::setActiveWindow(chooser.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
        choice->setFocus();
        // accept hides the chooser. In the destroyed case it is also deleted just after.
        chooser->accept();
        // The window that opened the chooser is not active again yet when the refusal comes.
        QApplication::setActiveWindow(nullptr);
        if (c.destroyed)
            chooser.reset();

        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {"The class is full.", MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation, "Title", nullptr});
        // The box must pass over the chooser, gone or hidden, and read as the window that opened
        // it.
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
    // Each block is a paragraph and each line of its layout is a wrapped line. Every line is moved
    // by its block's layout position, so all lines share the document's coordinates.
    for (QTextBlock paragraph = text->begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        const QTextLayout* layout = paragraph.layout();
        for (int line = 0; line < layout->lineCount(); ++line) {
            // naturalTextRect covers only the text drawn on the line, not the line's full width,
            // so its ends show where the line is aligned.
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
        {"an English refusal in a mirrored window", Qt::RightToLeft,
         QStringLiteral("Error: ") + english + QStringLiteral("\nSend bug report now?")},
        {"an Arabic refusal in a window read from the left", Qt::LeftToRight,
         QStringLiteral("Error: ") + arabic + QStringLiteral("\nSend bug report now?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow asking(c.window);
        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {c.text, MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation, "Title", asking.field});
        const std::vector<std::pair<int, int>> lines = LinesOn(*box);
        // At least three lines, so that wrapping inside a paragraph is checked as well as the
        // break between paragraphs.
        ASSERT_GE(lines.size(), 3U) << "the text is long enough to wrap";
        // In a mirrored window a line starts at its right end, otherwise at its left. Every line's
        // start must match the first line's within a pixel, so the text is aligned as one block
        // even where a paragraph reads the other way.
        const auto startSide = [&c](const std::pair<int, int>& line) {
            return c.window == Qt::RightToLeft ? line.second : line.first;
        };
        for (const auto& line : lines)
            EXPECT_NEAR(startSide(line), startSide(lines.front()), 1) << line.first << " to " << line.second;
    }
}

TEST(WidgetSeams, EachParagraphOfABoxReadsInTheDirectionOfItsOwnWords)
{
    // The paths mix spaces, Arabic folder names and Latin file names, each of which the
    // bidirectional ordering can pull apart on screen.
    const QString workbook = QStringLiteral("/tmp/korvid-a1b2c3/workbook-d4e5f6.xlsx");
    const QString database = QStringLiteral("/home/Amal Saleh/school data/tfdb.mdb");
    const QString arabicFolder = QString::fromUtf8("/home/عمر/بيانات المدرسة");
    const QString arabicDatabase = arabicFolder + QString::fromUtf8("/الطلاب.mdb");
    const QString arabicPicture = QString::fromUtf8("/home/عمر/صور الطلاب/صورة الطالب.jpg");
    const QString arabicReports = QString::fromUtf8("/srv/مدرسة/تقارير/workbook-d4e5f6.xlsx");
    const QString arabicQuestion = QString::fromUtf8("هل تريد حذف هذا الصف من القائمة؟");
    const QString arabicRefusal = QString::fromUtf8("لا يمكن حفظ الصف لأن نسخة أخرى من البرنامج حذفته.");
    const QString sara = QString::fromUtf8("Do you want to delete 'سارة الخطيب' ?");
    const QString askReport = QStringLiteral("\nSend bug report now?");
    constexpr Qt::LayoutDirection ltr = Qt::LeftToRight;
    constexpr Qt::LayoutDirection rtl = Qt::RightToLeft;
    // A paragraph without letters of either direction reads as the box does.
    constexpr Qt::LayoutDirection asTheBox = Qt::LayoutDirectionAuto;
    const struct {
        const char* name;
        QString text;
        // How each paragraph reads, whatever the window's direction.
        std::vector<Qt::LayoutDirection> paragraphs;
        QStringList paths;
    } cases[] = {
        {"an English question", QStringLiteral("Are you sure?"), {ltr}, {}},
        {"an English question with a Latin name", QStringLiteral("Do you want to delete 'Course B' ?"), {ltr}, {}},
        {"an English question with an Arabic name", sara, {ltr}, {}},
        {"an English question with an Arabic name longer than its words",
         QString::fromUtf8("Do you want to delete 'عبد الرحمن بن عبد العزيز الخطيب' ?"), {ltr}, {}},
        {"an Arabic question", arabicQuestion, {rtl}, {}},
        {"an Arabic refusal behind the English word for an error",
         QStringLiteral("Error: ") + arabicRefusal + askReport, {rtl, ltr}, {}},
        {"an English error",
         QStringLiteral("Error: The class \"B\" no longer exists; it may have been deleted.") + askReport, {ltr, ltr},
         {}},
        {"an English error naming a workbook",
         QStringLiteral("Error: No program could open the workbook '") + workbook + QLatin1Char('\'') + askReport,
         {ltr, ltr}, {workbook}},
        {"an Arabic error naming a workbook",
         QString::fromUtf8("Error: لم يستطع أي برنامج فتح المصنف '") + workbook + QLatin1Char('\'') + askReport,
         {rtl, ltr}, {workbook}},
        {"an Arabic error ending with a workbook unquoted", QString::fromUtf8("تعذّر إنشاء المصنف ") + workbook,
         {rtl}, {workbook}},
        {"an Arabic sentence ending with a workbook unquoted",
         QString::fromUtf8("تعذّر إنشاء المصنف ") + workbook + QLatin1Char('.'), {rtl}, {workbook}},
        {"an Arabic error naming a folder with spaces",
         QString::fromUtf8("لا يمكن فتح قاعدة البيانات '") + database + QString::fromUtf8("' الآن."), {rtl},
         {database}},
        {"Arabic and English paragraphs in turn",
         arabicRefusal + QLatin1Char('\n') + sara + QLatin1Char('\n') + arabicQuestion, {rtl, ltr, rtl}, {}},
        {"a time without letters", QStringLiteral("10:00 - 12:00"), {asTheBox}, {}},
        {"a missing database in an Arabic folder with a space",
         QStringLiteral("Error: The database cannot be used because the file ") + arabicDatabase
             + QStringLiteral(" does not exist.") + askReport,
         {ltr, ltr}, {arabicDatabase}},
        {"a read-only Arabic folder and the database in it",
         QStringLiteral("Error: Nothing was saved because the folder ") + arabicFolder
             + QStringLiteral(", which holds the file ") + arabicDatabase + QStringLiteral(", is read-only."),
         {ltr}, {arabicFolder, arabicDatabase}},
        {"a picture in Arabic folders not found",
         QStringLiteral("Error: Internal error.\nContact your system administrator.\nFile not found: ")
             + arabicPicture + askReport,
         {ltr, ltr, ltr, ltr}, {arabicPicture}},
        {"a workbook in two Arabic folders, quoted",
         QStringLiteral("Error: No program could open the workbook '") + arabicReports + QLatin1Char('\'')
             + askReport,
         {ltr, ltr}, {arabicReports}},
        {"an Arabic sentence naming a picture in Arabic folders",
         QString::fromUtf8("تعذّرت قراءة الصورة ") + arabicPicture + QString::fromUtf8(" الآن."), {rtl},
         {arabicPicture}},
    };
    // Every case runs from windows of both directions, since a paragraph's direction must follow
    // its own words and not the window's.
    for (const Qt::LayoutDirection window : {ltr, rtl}) {
        ReadingWindow asking(window);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name)
                         + (window == rtl ? ", from a mirrored window" : ", from a window read from the left"));
            const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
                {c.text, MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation, "Title", asking.field});
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
            // text() must give back the text as given, even though the drawn document can hold
            // added marks, as the copy test below shows.
            EXPECT_EQ(box->text(), c.text);
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            const QTextDocument* text = label ? label->findChild<QTextDocument*>() : nullptr;
            ASSERT_TRUE(text) << "the box's text is not laid out as a document";
            // Each newline in the text starts a new block, and nothing else may split a paragraph.
            ASSERT_EQ(text->blockCount(), static_cast<int>(c.paragraphs.size()));
            QStringList pathsSeen;
            for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
                // ReadingFault and PathFault return an empty string when the paragraph is drawn as
                // expected, and a description of what is wrong otherwise.
                const DrawnParagraph paragraph(block);
                const Qt::LayoutDirection reading = c.paragraphs[block.blockNumber()];
                // A paragraph marked asTheBox has no letters that set a direction, so it is
                // checked against the window's direction.
                EXPECT_EQ(paragraph.ReadingFault(reading == asTheBox ? window : reading, c.paths), "")
                    << "paragraph " << block.blockNumber();
                for (const QString& path : c.paths) {
                    if (!paragraph.Contains(path))
                        continue;
                    pathsSeen << path;
                    EXPECT_EQ(paragraph.PathFault(path), "") << qPrintable(path);
                }
            }
            // Every listed path must be found in some paragraph, in the order the case lists them.
            EXPECT_EQ(pathsSeen, c.paths);
        }
    }
}

// What the user selects in a box's text and copies is the text as written, whatever marks order it
// on the screen: a path copied from a box opens where it is pasted.
TEST(WidgetSeams, TextCopiedFromABoxIsTheTextAsWritten)
{
    const QString path = QString::fromUtf8("/home/عمر/بيانات المدرسة/الطلاب.mdb");
    const QString text = QStringLiteral("Error: The database cannot be used because the file ") + path
                         + QStringLiteral(" does not exist.\nSend bug report now?");
    for (const Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(window == Qt::RightToLeft ? "from a mirrored window" : "from a window read from the left");
        ReadingWindow asking(window);
        const std::unique_ptr<QMessageBox> box = WidgetSeams::BuildMessageBox(
            {text, MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation, "Title", asking.field});
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        const struct {
            const char* name;
            QString selected;
        } selections[] = {{"the path", path}, {"the whole text", text}};
        for (const auto& selection : selections) {
            SCOPED_TRACE(selection.name);
            QGuiApplication::clipboard()->clear();
            // The label's own text holds the marks too.
            const QString drawn = label->findChild<QTextDocument*>()->toPlainText();
            // Maps an index in the written text to one in the drawn text by skipping format
            // characters (category Other_Format), with seen counting the written characters
            // passed. With one mark drawn before written index 5, index 5 maps to 6.
            const auto drawnAt = [&drawn](qsizetype written) {
                qsizetype at = 0;
                for (qsizetype seen = -1;; ++at) {
                    if (drawn.at(at).category() != QChar::Other_Format && ++seen == written)
                        return static_cast<int>(at);
                }
            };
            const qsizetype from = text.indexOf(selection.selected);
            const int start = drawnAt(from);
            // end is one past the drawn place of the selection's last character, so marks drawn
            // just after the selection are left out. Marks drawn inside it are selected too and
            // must not reach the clipboard.
            const int end = drawnAt(from + selection.selected.size() - 1) + 1;
            label->setSelection(start, end - start);
            label->setFocus();
            // Ctrl+C goes through the label's own copy, as a user's would.
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), selection.selected);
        }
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
        // The dialog must take the direction of the window it comes from, owned or not.
        EXPECT_EQ(dialog->layoutDirection(), c.window);
        // The dialog must choose a single existing file and show the given caption as its title.
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->windowTitle(), "Select student's picture");
    }
}
