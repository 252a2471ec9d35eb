#include "JoinedMnemonicStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <functional>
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
    items->addAction(caption);
    return items;
}

const Kind Kinds[] = {
    {"button", [](const QString& caption) { return new QPushButton(caption); }},
    {"check box", [](const QString& caption) { return new QCheckBox(caption); }},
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

class JoinedMnemonicStyleTest : public ::testing::Test {
protected:
    JoinedMnemonicStyleTest() { JoinedMnemonicStyle::Install(); }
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

TEST_F(JoinedMnemonicStyleTest, OnlyALetterJoinedToItsWordCarriesItsLineAsAMark)
{
    const struct {
        const char* caption;
        const char* drawn;
    } cases[] = {
        {"&حفظ", "ح\u0332فظ"},
        // Thal joins nothing after it, and feh stands at the end of its word.
        {"حذ&ف الصف", "حذ&ف الصف"},
        {"حذف ال&صف", "حذف الص\u0332ف"},
        {"مع&لّم", "معل\u0332ّم"},
        // Alef joins nothing after it, and nothing before it here.
        {"&ادوات", "&ادوات"},
        {"&Save", "&Save"},
        {"Fish && &Chips", "Fish && &Chips"},
        {"&&حفظ", "&&حفظ"},
        {"حفظ&", "حفظ&"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinedMnemonicStyle::JoinedCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.drawn)) << c.caption;
}
