/*
 * Tests HelpViewer::ShowTopic against the help pages folder fixed at build time. A topic number
 * opens a HelpWindow as a direct child of the owner widget, and its browser shows that topic's
 * page. A topic without a page falls back to the contents page. Showing a topic for another owner
 * replaces the window, so only one exists at a time, and Escape closes it.
 */
#include "HelpViewer.h"
#include "HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString HelpFolder = QStringLiteral(TALLOWFIELD_HELP_DIR);
// Every help context number the program's windows name.
const int Topics[] = {100, 140, 150, 160, 170, 210, 220, 250, 280, 290, 330, 350, 360};

// Builds the expected source as a local-file URL, so it compares equal to what the browser
// reports.
QUrl page(const QString& name)
{
    return QUrl::fromLocalFile(HelpFolder + '/' + name);
}

HelpWindow* helpWindowOf(const QWidget& owner)
{
    // Searches direct children only, so the window found belongs to this owner.
    return owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

QUrl shownPage(const HelpWindow* window)
{
    // Relies on the window's browser having the object name "browser".
    return window->findChild<QTextBrowser*>("browser")->source();
}

}

TEST(HelpWindowTest, EveryTopicOfTheProgramsWindowsHasItsOwnTitledPageListedInTheContents)
{
    QFile contentsFile(HelpFolder + "/contents.html");
    ASSERT_TRUE(contentsFile.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(contentsFile.readAll());
    QWidget owner;
    for (const int topic : Topics) {
        SCOPED_TRACE(topic);
        HelpViewer::ShowTopic(HelpFolder, topic, &owner);
        HelpWindow* window = helpWindowOf(owner);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(shownPage(window), page(QString::number(topic) + ".html"));
        EXPECT_FALSE(window->windowTitle().isEmpty());
        EXPECT_TRUE(window->isVisible());
        // Each topic page must also be linked from contents.html by a relative href.
        EXPECT_TRUE(contents.contains(QString("href=\"%1.html\"").arg(topic)));
    }
}

TEST(HelpWindowTest, ATopicWithoutAPageShowsTheContentsAndThereIsOneHelpWindowAtATime)
{
    QWidget owner;
    QWidget other;
    HelpViewer::ShowTopic(HelpFolder, 0, &owner);
    QPointer<HelpWindow> first = helpWindowOf(owner);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(shownPage(first), page("contents.html"));

    HelpViewer::ShowTopic(HelpFolder, 150, &owner);
    // A second topic for the same owner reuses the same window and moves it to the new page.
    EXPECT_EQ(helpWindowOf(owner), first.data());
    EXPECT_EQ(shownPage(first), page("150.html"));

    HelpViewer::ShowTopic(HelpFolder, 999, &other);
    // Showing a topic for another owner destroys the first window, which the QPointer turns to
    // null.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(helpWindowOf(other), nullptr);
    EXPECT_EQ(shownPage(helpWindowOf(other)), page("contents.html"));
}

TEST(HelpWindowTest, EscClosesTheHelpWindow)
{
    QWidget owner;
    HelpViewer::ShowTopic(HelpFolder, 100, &owner);
    QPointer<HelpWindow> window = helpWindowOf(owner);
    ASSERT_FALSE(window.isNull());
    // The window must be active to receive the key as a user's keystroke would;
    // qWaitForWindowActive waits for the window system.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->findChild<QTextBrowser*>("browser"), Qt::Key_Escape);
    // Closing may hide or delete the window, so either outcome counts.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}
