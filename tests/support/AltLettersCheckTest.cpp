/*
 * Tests AltLetters against small windows built per case, plus one window with tabs, a captioned
 * box and a menu. Each case builds into a fresh window with a vertical layout, which the helpers
 * need because they append to it. It then shows the window and processes events, so visibility is
 * settled before the check. Clashes must return exactly as many lines as the case lists, each line
 * holding the matching fragment in the same order.
 */
#include "AltLetters.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Appends to the window's layout, so the window must already have one.
QPushButton* button(QWidget* window, const QString& text)
{
    auto* made = new QPushButton(text, window);
    window->layout()->addWidget(made);
    return made;
}

// The buddy line edit is what lets the label's letter count.
QLabel* captioned(QWidget* window, const QString& text)
{
    auto* label = new QLabel(text, window);
    auto* box = new QLineEdit(window);
    label->setBuddy(box);
    window->layout()->addWidget(label);
    window->layout()->addWidget(box);
    return label;
}

// Two pages, each with one button.
QTabWidget* pages(QWidget* window, const QString& first, const QString& second)
{
    // Both tabs are titled "Page" without a letter, so only the pages' buttons carry letters. The
    // pages are created without a parent and placed under the tab widget by addTab.
    auto* tabs = new QTabWidget(window);
    for (const QString& text : {first, second}) {
        auto* page = new QWidget();
        page->setLayout(new QHBoxLayout());
        button(page, text);
        tabs->addTab(page, QStringLiteral("Page"));
    }
    window->layout()->addWidget(tabs);
    return tabs;
}

// `found` holds one fragment per expected clash line, in the order Clashes reports them.
const struct Case {
    const char* name;
    std::function<void(QWidget*)> build;
    // A word of each clash the check finds; none where the letters act at once.
    QStringList found;
} Cases[] = {
    {"letters of their own", [](QWidget* w) { button(w, "&Save"); button(w, "&Close"); captioned(w, "&Name"); }, {}},
    {"two buttons on a letter, of either case", [](QWidget* w) { button(w, "&Save"); button(w, "Clo&se"); },
     {"key S is taken by «&Save» (QPushButton#0), «Clo&se» (QPushButton#1)"}},
    {"a caption's letter beside a button's", [](QWidget* w) { captioned(w, "&Name"); button(w, "&New"); }, {"key N"}},
    {"a caption without a box takes no letter", [](QWidget* w) { new QLabel("&Name", w); button(w, "&New"); }, {}},
    {"a caption whose box is disabled keeps its letter",
     [](QWidget* w) { captioned(w, "&Name")->buddy()->setEnabled(false); button(w, "&New"); }, {"key N"}},
    {"a disabled button keeps its letter", [](QWidget* w) { button(w, "&Save"); button(w, "&Search")->setEnabled(false); },
     {"key S"}},
    {"a hidden button takes no letter", [](QWidget* w) { button(w, "&Save"); button(w, "&Search")->hide(); }, {}},
    {"a group's title", [](QWidget* w) {
         // The title's G and the button's G share one key.
         auto* group = new QGroupBox("&General", w);
         w->layout()->addWidget(group);
         button(w, "&Go");
     }, {"key G"}},
    {"an Arabic letter and the Latin letter of its key", [](QWidget* w) { button(w, "&حفظ"); button(w, "&Print"); },
     {"key P is taken by «&حفظ»"}},
    {"two Arabic letters", [](QWidget* w) { button(w, "&حفظ"); button(w, "&حذف الصف"); }, {"key P"}},
    {"an Arabic letter typed only with Shift", [](QWidget* w) { button(w, "&إغلاق"); }, {"only with Shift"}},
    {"pages never shown together", [](QWidget* w) { pages(w, "&Add", "&Add"); }, {}},
    {"a page's letter beside the window's", [](QWidget* w) { pages(w, "&Add", "&Save"); button(w, "&Save"); },
     {"with the tab «Page» in front: the key S"}},
    {"a tab's letter", [](QWidget* w) { pages(w, "&Add", "&Remove")->setTabText(1, "&Results"); }, {"key R"}},
    {"a menu's items", [](QWidget* w) {
         // Open and Orders share O within the menu. The hidden Close item is skipped, and the
         // menu's items are not set against the window's &Close button.
         auto* menu = new QMenu(w);
         menu->addAction("&Open");
         menu->addAction("&Orders");
         menu->addAction("&Close")->setVisible(false);
         button(w, "&Close");
     }, {"letter O"}},
};

}

TEST(AltLettersCheckTest, FindsEveryLetterTwoControlsOfAWindowTakeAtOnce)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        // A fresh window per case keeps one case's controls out of the next case's check.
        QWidget window;
        window.setLayout(new QVBoxLayout());
        c.build(&window);
        window.show();
        QCoreApplication::processEvents();
        const QStringList clashes = AltLetters::Clashes(&window);
        // The sizes are asserted first so the loop below never indexes past either list.
        ASSERT_EQ(clashes.size(), c.found.size()) << qPrintable(clashes.join(QLatin1Char('\n')));
        for (int n = 0; n < clashes.size(); ++n)
            EXPECT_TRUE(clashes[n].contains(c.found[n])) << qPrintable(clashes[n]);
    }
}

// The second page's "Remove" has no letter, so only the first page's button is listed. It is
// unnamed and first of its kind on its page, hence "QPushButton#0". Menu items are prefixed by
// their menu's name, and the list comes back sorted.
TEST(AltLettersCheckTest, NamesTheControlsThatCarryLettersOnEveryPage)
{
    QWidget window;
    window.setLayout(new QVBoxLayout());
    pages(&window, "&Add", "Remove")->setObjectName("pages");
    captioned(&window, "&Name")->setObjectName("labName");
    // Created with the window as parent, so findChild below finds it and the check counts it as
    // one of the window's menus.
    new QMenu(&window);
    window.findChild<QMenu*>()->setObjectName("mnuContext");
    window.findChild<QMenu*>()->addAction("&Open")->setObjectName("mnuOpen");
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(AltLetters::Lettered(&window), QStringList({"QPushButton#0", "labName", "mnuContext: mnuOpen"}));
}
