#include "DialogLayout.h"
#include "WindowFixture.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

namespace {

using Maker = std::function<QWidget*(QWidget*)>;

// A box of several lines made by the windows' maker, between the window's first box and a box
// after it, as a note stands among the one-line fields of a card.
class DialogLayoutTest : public WindowFixture {
protected:
    QWidget* make(const Maker& maker)
    {
        QWidget* box = place(maker(&window));
        after = place(new QLineEdit(&window));
        return box;
    }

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
        QTest::keyClicks(box, "Seen");

        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        enter(box);
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), elsewhere);
        EXPECT_EQ(text(box), "Seen");

        enter(box);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(text(box), "Seen\n");
        delete after;
        delete box;
    }
}
