/*
 * Checks two DialogLayout helpers. Input makes a box of several lines, for plain or rich text, in
 * which Tab and Shift+Tab move the focus on while Return still types a new line. Label makes a
 * label whose height must keep room for a line of its font, plus its frame and margins, after the
 * window's font triples. The fixture's make places the made box and then a line edit after it. So
 * Tab from the box lands on that line edit, and Shift+Tab goes back to the fixture's elsewhere
 * widget.
 */
#include "DialogLayout.h"
#include "WindowFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>

namespace {

using Maker = std::function<QWidget*(QWidget*)>;

// A box of several lines made by the windows' maker, between the window's first box and a box
// after it, as a note stands among the one-line fields of a card.
class DialogLayoutTest : public WindowFixture {
protected:
    // The box is placed before a fresh line edit, so after is always the next focus stop. Each
    // pass of a test deletes both, so the next kind gets a pair of its own.
    QWidget* make(const Maker& maker)
    {
        QWidget* box = place(maker(&window));
        after = place(new QLineEdit(&window));
        return box;
    }

    // QPlainTextEdit and QTextEdit both have a plainText property, so one reader serves both
    // kinds.
    static QString text(const QWidget* box) { return box->property("plainText").toString(); }

    QLineEdit* after = nullptr;
};

const struct {
    const char* kind;
    Maker make;
} Kinds[] = {
    {"plain text", [](QWidget* parent) { return DialogLayout::Input<QPlainTextEdit>(parent, QStringLiteral("txtNote")); }},
    {"rich text", [](QWidget* parent) { return DialogLayout::Input<QTextEdit>(parent, QStringLiteral("txtNote")); }},
};

}

TEST_F(DialogLayoutTest, ABoxOfSeveralLinesPassesTabAndShiftTabOnAndEnterStillStartsALine)
{
    for (const auto& kind : Kinds) {
        SCOPED_TRACE(kind.kind);
        QWidget* box = make(kind.make);
        enter(box);
        // Typing Seen first shows the box takes text. Checking the text again after Tab and
        // Shift+Tab shows neither key inserted anything.
        QTest::keyClicks(box, "Seen");

        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        enter(box);
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), elsewhere);
        EXPECT_EQ(text(box), "Seen");

        enter(box);
        // Return keeps the focus in the box and appends a newline, so the text becomes "Seen\n".
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(text(box), "Seen\n");
        // Both widgets are deleted so the next kind's make places a new pair and reassigns after.
        delete after;
        delete box;
    }
}

TEST(DialogLayoutLabelTest, ALabelSqueezedByItsWindowKeepsItsFontsLineWithItsFrameAndMarginsAfterTheFontGrows)
{
    const struct {
        const char* kind;
        std::function<void(QLabel*)> dress;
        // What the frame and margins take of the label's height.
        int around;
    } cases[] = {
        {"margin", [](QLabel* label) { label->setMargin(6); }, 12},
        {"contents margins", [](QLabel* label) { label->setContentsMargins(0, 5, 0, 7); }, 12},
        {"frame", [](QLabel* label) {
             // A plain box frame of line width 4 takes 4 pixels at the top and 4 at the bottom,
             // hence the case's 8. The margin case takes 6 on each side, 12 in all. The
             // contents-margins case takes 5 above and 7 below, also 12.
             label->setFrameStyle(QFrame::Box | QFrame::Plain);
             label->setLineWidth(4);
         }, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QLabel* label = DialogLayout::Label(&window, QStringLiteral("labCaption"), QStringLiteral("Caption"));
        c.dress(label);
        layout->addWidget(label);
        // A box that takes the room the window has, leaving the label only its least height.
        layout->addWidget(new QPlainTextEdit(&window), 1);
        window.show();

        QFont grown = window.font();
        // QFontInfo gives the pixel size the font resolves to, even when the font was set in
        // points, so tripling it yields a real pixel size.
        grown.setPixelSize(3 * QFontInfo(grown).pixelSize());
        window.setFont(grown);
        layout->activate();
        // Asking for a height of 0 lets the layout squeeze the window to its least size. The
        // stretching box below then leaves the label only its minimum height.
        window.resize(window.width(), 0);

        ASSERT_EQ(label->font().pixelSize(), grown.pixelSize());
        // If the grown line were 39 pixels high, the margin case would need a label at least 51
        // pixels tall: 39 plus 6 above and 6 below.
        EXPECT_GE(label->height(), label->fontMetrics().height() + c.around);
    }
}
