/*
 * Tests HelpKeyFilter, installed on the whole application, which turns F1 into a
 * HelpViewer::Request sent through a seam that this fixture replaces to record requests. The
 * filter takes the HelpContextID of the focused control or of its window and sends it with the
 * help folder and the window. The seam stays replaced only for the fixture's lifetime.
 */
#include "HelpKeyFilter.h"
#include "HelpViewer.h"
#include "ModuleStart.h"
#include "ScopedSeam.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace {

class HelpKeyFilterTest : public ::testing::Test {
protected:
    HelpKeyFilterTest()
    {
        // Each request is expected to carry this folder.
        ModuleStart::HelpFile = "/opt/tallowfield/Help";
        QApplication::instance()->installEventFilter(&filter);
    }

    HelpKeyFilter filter;
    std::vector<HelpViewer::Request> shown;
    ScopedSeam<void(const HelpViewer::Request&)> help{
        HelpViewer::seam(), [this](const HelpViewer::Request& request) { shown.push_back(request); }};
};

}

TEST_F(HelpKeyFilterTest, F1OpensTheTopicOfTheFocusedControlOrOfTheControlsAroundItInItsWindow)
{
    QWidget owner;
    owner.setProperty("HelpContextID", 100);
    QDialog dialog(&owner);
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QWidget(&dialog);
    auto* plain = new QLineEdit(group);
    auto* ownTopic = new QLineEdit(group);
    layout->addWidget(group);
    ownTopic->setProperty("HelpContextID", 170);
    const struct {
        const char* name;
        QVariant dialogTopic;
        QLineEdit* focused;
        qint32 topic;
    } cases[] = {
        {"the window's topic", 150, plain, 150},
        {"the control's own topic", 150, ownTopic, 170},
        {"no topic in the window: the contents, not the owner's topic", QVariant(), plain, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        dialog.setProperty("HelpContextID", c.dialogTopic);
        QTest::keyClick(c.focused, Qt::Key_F1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].context, c.topic);
        EXPECT_EQ(shown[0].folder, "/opt/tallowfield/Help");
        EXPECT_EQ(shown[0].owner, &dialog);
    }
}

TEST_F(HelpKeyFilterTest, OtherKeysPassOnAndF1ReachesNoControl)
{
    QLineEdit box;
    box.setProperty("HelpContextID", 140);
    // F1 is taken by the filter and never reaches the line edit, F2 passes on, and only the one F1
    // makes a request.
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_F1);
    QTest::keyClick(&box, Qt::Key_F2);
    EXPECT_EQ(box.text(), "ab");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].context, 140);
}
