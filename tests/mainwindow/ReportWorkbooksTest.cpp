/*
 * Tests the student report run from the main window's menu when the desktop opens the workbook it
 * writes, or answers, at once or late, that nothing can. The fixture builds a logged-in database,
 * has the message-box recorder use the program's real opener, and points the program's temporary
 * folder at a fresh directory for the test's lifetime. For each case the test checks where the
 * workbook lands and who may reach it, then counts the prompts shown after the trigger.
 */
#include "DesktopOpenerStandIn.h"
#include "MainWindowFixture.h"
#include "ScopedSeam.h"
#include "TempFolder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The reports run from the main window's menu, with the program's real opener handing each
// workbook to a stand-in for the desktop's.
class ReportWorkbooksTest : public MainWindowFixture {
protected:
    ReportWorkbooksTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "h4", {4}}});
        UpgradedDatabase::LogIn({"head", "h4", {4}});
        boxes.useRealOpener();
    }

    QTemporaryDir shared;
    // The seam returns the shared directory's path for as long as the fixture lives.
    ScopedSeam<QString()> temporaryFolder{TempFolder::seam(), [this] { return shared.path(); }};
};

}

TEST_F(ReportWorkbooksTest, AWorkbookNoProgramOpensIsToldOnceWithItsPrivatePath)
{
    const QFile::Permissions groupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const struct {
        const char* what;
        QString commands;
        bool opened;
    } cases[] = {
        {"an application opened it", "exit 0", true},
        {"the desktop has no method for it", DesktopOpenerStandIn::NoMethodAvailable(), false},
        {"the desktop says so only after a while", "sleep 4\n" + DesktopOpenerStandIn::NoMethodAvailable(), false},
    };
    MainForm form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DesktopOpenerStandIn opener(c.commands);
        const std::size_t boxesBefore = boxes.shown().size();
        item(form, "mnuReportStudents")->trigger();

        ASSERT_EQ(opener.targets().size(), 1);
        const QFileInfo workbook(opener.targets()[0]);
        EXPECT_TRUE(workbook.isFile());
        // Group and others may neither read, write nor enter the workbook or its folder, and the
        // folder sits directly inside the shared directory.
        EXPECT_EQ(workbook.permissions() & groupAndOthers, QFile::Permissions());
        const QFileInfo folder(workbook.absolutePath());
        EXPECT_EQ(folder.absolutePath(), QFileInfo(shared.path()).absoluteFilePath());
        EXPECT_EQ(folder.permissions() & groupAndOthers, QFile::Permissions());

        // A late answer is heard while the program waits for the user.
        if (!c.opened)
            QTest::qWaitFor([&] { return boxes.shown().size() > boxesBefore; }, 10000);
        // A short wait lets a prompt that follows a quick answer show before prompts are counted.
        QTest::qWait(100);
        // Only prompts shown since this case's trigger are counted.
        const QStringList prompts = boxes.prompts().mid(static_cast<qsizetype>(boxesBefore));
        if (c.opened) {
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join(" | ").toStdString();
            continue;
        }
        ASSERT_EQ(prompts.size(), 1) << prompts.join(" | ").toStdString();
        EXPECT_TRUE(prompts[0].startsWith("Error: No program could open the workbook '" + workbook.filePath() + "'"))
            << prompts[0].toStdString();
    }
}
