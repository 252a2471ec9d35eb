#include "JoinedMnemonicStyle.h"
#include "LetterInk.h"
#include "MnemonicCaption.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A control showing the caption, and the picture it draws of it.
struct Kind {
    const char* name;
    std::function<QWidget*(const QString& caption)> make;
};

QWidget* labelWithBox(const QString& caption)
{
    auto* label = new QLabel(caption);
    // The box is the label's to delete, and kept out of its picture.
    auto* box = new QLineEdit(label);
    box->hide();
    label->setBuddy(box);
    return label;
}

QWidget* tabs(const QString& caption)
{
    auto* bar = new QTabBar();
    bar->addTab(caption);
    return bar;
}

QWidget* menuBar(const QString& caption)
{
    auto* bar = new QMenuBar();
    bar->addMenu(caption);
    return bar;
}

QWidget* menu(const QString& caption)
{
    auto* items = new QMenu();
    // Wide enough that no caption is cut short whatever its letters' widths.
    items->setMinimumWidth(200);
    items->addAction(caption);
    return items;
}

const Kind Kinds[] = {
    {"button", [](const QString& caption) { return new QPushButton(caption); }},
    {"check box", [](const QString& caption) { return new QCheckBox(caption); }},
    {"radio button", [](const QString& caption) { return new QRadioButton(caption); }},
    {"caption of a box", labelWithBox},
    {"tab", tabs},
    {"menu bar", menuBar},
    {"menu item", menu},
};

QImage drawn(QWidget* control, Qt::LayoutDirection direction, QSize size)
{
    control->setLayoutDirection(direction);
    control->resize(size);
    control->ensurePolished();
    return control->grab().toImage();
}

// The rows of the two pictures that differ.
int rowsApart(const QImage& one, const QImage& other)
{
    int rows = 0;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
        for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// A group box makes room for its title by the title's "&" too, so that it stands elsewhere with
// its letter underlined than without.
const Kind GroupBox = {"group box", [](const QString& caption) { return new QGroupBox(caption); }};

// The program's style where the system shows underlines only while Alt is held.
class AltHeldStyle : public JoinedMnemonicStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return JoinedMnemonicStyle::styleHint(hint, option, widget, returned);
    }
};

// The columns a picture's pixels of one kind take, from the first to the last; an empty range when
// it has none.
struct Columns {
    int from = std::numeric_limits<int>::max();
    int to = std::numeric_limits<int>::min();

    bool empty() const { return from > to; }
    void add(int x)
    {
        from = std::min(from, x);
        to = std::max(x, to);
    }
};

// The text is drawn in a pen of its own colour, so that its ink stands apart from everything else.
const QColor InkColour(220, 0, 0);

bool isInk(QRgb pixel)
{
    return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 60;
}

Columns inkOf(const QImage& picture)
{
    Columns ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (isInk(picture.pixel(x, y)))
                ink.add(x);
        }
    }
    return ink;
}

Columns differing(const QImage& one, const QImage& other)
{
    Columns apart;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
        for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                apart.add(x);
        }
    }
    return apart;
}

void showInInk(QWidget& control)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    control.setFont(font);
    QPalette palette = control.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, InkColour);
    control.setPalette(palette);
}

// What the user reads of a caption: its "&"s dropped, "&&" shown as one.
QString shownOf(QString caption)
{
    const QChar kept(0xE000);
    return caption.replace(QLatin1String("&&"), kept).remove(QLatin1Char('&')).replace(kept, QLatin1Char('&'));
}

// The program's start makes the style the application's; the tests run under the same start.
class JoinedMnemonicStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dynamic_cast<JoinedMnemonicStyle*>(QApplication::style())) << "the start installed no style";
    }
};

}

// A caption with an underlined letter draws as the same caption without one, but for the line under
// the letter: an Arabic word stays joined, as it reads without the letter, and an English caption
// is drawn as Qt draws it.
TEST_F(JoinedMnemonicStyleTest, ACaptionDrawsItsWordsWholeWithALineUnderItsLetter)
{
    const struct {
        const char* caption;
        Qt::LayoutDirection direction;
    } captions[] = {{"&حفظ", Qt::RightToLeft},
                    {"حذ&ف الصف", Qt::RightToLeft},
                    {"ال&معلمون", Qt::RightToLeft},
                    {"أ&دوات", Qt::RightToLeft},
                    {"&Save", Qt::LeftToRight},
                    {"C&lass", Qt::LeftToRight}};
    for (const Kind& kind : Kinds) {
        for (const auto& c : captions) {
            const QString caption = QString::fromUtf8(c.caption);
            SCOPED_TRACE(std::string(kind.name) + ": " + c.caption);
            const std::unique_ptr<QWidget> underlined(kind.make(caption));
            const std::unique_ptr<QWidget> plain(kind.make(QString(caption).remove(QLatin1Char('&'))));
            const QSize size = underlined->sizeHint().expandedTo(plain->sizeHint()).expandedTo(QSize(80, 20));
            const int apart = rowsApart(drawn(underlined.get(), c.direction, size), drawn(plain.get(), c.direction, size));
            EXPECT_GE(apart, 1) << "no line under the letter";
            EXPECT_LE(apart, 3) << "the caption draws otherwise than without its letter, in " << apart << " rows";
        }
    }
}

// Whether Qt would draw the letter apart from its word, and what the user reads.
TEST(MnemonicCaption, OnlyALetterJoinedToItsWordIsUnderlinedByTheStyle)
{
    const struct {
        const char* caption;
        bool joined;
        const char* shown;
        qsizetype letter;
    } cases[] = {
        {"&حفظ", true, "حفظ", 0},
        // Thal joins nothing after it, and feh stands at the end of its word.
        {"حذ&ف الصف", false, "حذف الصف", 2},
        {"حذف ال&صف", true, "حذف الصف", 6},
        {"مع&لّم", true, "معلّم", 2},
        // Alef joins nothing after it, and nothing before it here.
        {"&ادوات", false, "ادوات", 0},
        {"&Save", false, "Save", 0},
        {"Fish && &Chips", false, "Fish & Chips", 7},
        {"&&حفظ", false, "&حفظ", -1},
        {"حفظ&", false, "حفظ", -1},
        {"حفظ && &نعم", true, "حفظ & نعم", 6},
    };
    for (const auto& c : cases) {
        const MnemonicCaption caption(QString::fromUtf8(c.caption));
        EXPECT_EQ(caption.joined(), c.joined) << c.caption;
        EXPECT_EQ(caption.shown(), QString::fromUtf8(c.shown)) << c.caption;
        EXPECT_EQ(caption.letter(), c.letter) << c.caption;
    }
}

// The line stands under the letter's own glyph, wherever the font puts a mark after it: for a letter
// joined at the start, in the middle and at the end of its word, one that joins nothing, a letter
// inside the ligature of lam and alef, a letter with its vowel mark, after a shown "&", in a control
// reading either way, enabled or not.
TEST_F(JoinedMnemonicStyleTest, TheLineStandsUnderItsLettersGlyph)
{
    const struct {
        const char* caption;
        // The underlined letter's place and length in what the user reads.
        qsizetype letter;
        qsizetype length;
        Qt::LayoutDirection direction;
    } captions[] = {
        {"&حفظ", 0, 1, Qt::RightToLeft},
        {"إ&غلاق", 1, 1, Qt::RightToLeft},
        {"&تسجيل في صف", 0, 1, Qt::RightToLeft},
        {"ال&معلمون", 2, 1, Qt::RightToLeft},
        {"ت&قارير", 1, 1, Qt::RightToLeft},
        {"جدي&د", 3, 1, Qt::RightToLeft},
        {"&نعم", 0, 1, Qt::RightToLeft},
        {"&لا", 0, 1, Qt::RightToLeft},
        {"حذ&ف الصف", 2, 1, Qt::RightToLeft},
        {"مع&لّم", 2, 2, Qt::RightToLeft},
        {"حفظ && &نعم", 6, 1, Qt::RightToLeft},
        {"&حفظ", 0, 1, Qt::LeftToRight},
        {"&Save", 0, 1, Qt::LeftToRight},
        {"C&lass", 1, 1, Qt::LeftToRight},
    };
    AltHeldStyle altHeld;
    std::vector<Kind> kinds(std::begin(Kinds), std::end(Kinds));
    kinds.push_back(GroupBox);
    for (const Kind& kind : kinds) {
        for (const bool enabled : {true, false}) {
            for (const auto& c : captions) {
                SCOPED_TRACE(std::string(kind.name) + (enabled ? "" : ", disabled") + ": " + c.caption);
                const QString caption = QString::fromUtf8(c.caption);
                // The same caption with its line hidden until Alt is held: the same words in the same place.
                const std::unique_ptr<QWidget> underlined(kind.make(caption));
                const std::unique_ptr<QWidget> hidden(kind.make(caption));
                hidden->setStyle(&altHeld);
                for (QWidget* control : {underlined.get(), hidden.get()}) {
                    showInInk(*control);
                    control->setEnabled(enabled);
                }
                const QSize size = underlined->sizeHint().expandedTo(QSize(160, 40));
                const QImage withLine = drawn(underlined.get(), c.direction, size);
                const QImage without = drawn(hidden.get(), c.direction, size);

                const Columns line = differing(withLine, without);
                const Columns word = inkOf(without);
                ASSERT_FALSE(word.empty()) << "no caption drawn";
                ASSERT_FALSE(line.empty()) << "no line under the letter";
                const LetterInk letter = LetterInk::In(shownOf(caption), c.letter, c.length,
                                                       underlined->font(), c.direction);
                // A pixel either way for the smoothing of the glyph's edges.
                EXPECT_GE(line.from, word.from + letter.from - 1.5) << "the letter's glyph from " << word.from + letter.from
                                                                  << " to " << word.from + letter.to;
                EXPECT_LE(line.to, word.from + letter.to + 1.5) << "the letter's glyph from " << word.from + letter.from
                                                              << " to " << word.from + letter.to;
                EXPECT_GE(line.to - line.from, 2) << "the line is too short to see";
            }
        }
    }
}
