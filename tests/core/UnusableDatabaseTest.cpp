/*
 * Tests UnusableDatabase, which turns a list of captured causes into one user message and, through
 * Report, shows that message and may ask for another database file. The fixture points DbPath at
 * school.mdb in the program folder. The recorders capture message boxes and file dialogs instead
 * of showing them, and fileDialogs.chosenFile sets what a dialog answers. fileError builds a cause
 * that names a FileProblem; statementError builds a plain AppError with no file problem.
 */
#include "FileDialog.h"
#include "FileDialogRecorder.h"
#include "FileError.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"
#include "Settings.h"
#include "UnusableDatabase.h"

#include <QDir>

namespace {

class UnusableDatabaseTest : public ProgramFolderFixture {
protected:
    // The message names this path, so each expected text is built from it.
    UnusableDatabaseTest() { Settings::instance().setDbPath(filePath("school.mdb")); }

    static std::exception_ptr fileError(ado::FileProblem problem)
    {
        return std::make_exception_ptr(ado::FileError(problem, AppError::DatabaseError, "what SQLite says"));
    }

    static std::exception_ptr statementError(const QString& description)
    {
        return std::make_exception_ptr(AppError(AppError::DatabaseError, "Database", description));
    }

    MessageBoxRecorder boxes;
    FileDialogRecorder fileDialogs;
};

}

// The first cause that lies in the file says why, in plain words and naming the file; without one,
// the first cause's own words do.
TEST_F(UnusableDatabaseTest, TheReasonIsTheFirstCauseThatLiesInTheFile)
{
    // The file is named with native separators, as in the message.
    const QString file = "the file " + QDir::toNativeSeparators(filePath("school.mdb"));
    // Only the first cause that is a file error picks the sentence. A statement error before it is
    // skipped, as in "damaged", and later file errors are ignored, as in "read-only". Without any
    // file error, the description of the first non-null cause is used. Only "busy" says another
    // file would not help.
    const struct {
        const char* name;
        std::vector<std::exception_ptr> causes;
        QString description;
        bool anotherFileMayHelp;
    } cases[] = {
        {"missing", {fileError(ado::FileProblem::Missing)}, "It failed because " + file + " does not exist.", true},
        {"not a database", {fileError(ado::FileProblem::NotADatabase)}, "It failed because " + file + " is not a database.",
         true},
        {"damaged", {statementError("no such column: estatus"), fileError(ado::FileProblem::Damaged)},
         "It failed because " + file + " is damaged.", true},
        {"read-only", {fileError(ado::FileProblem::ReadOnly), fileError(ado::FileProblem::Damaged)},
         "It failed because " + file + " is read-only.", true},
        {"empty", {fileError(ado::FileProblem::Empty)},
         "It failed because " + file + " is empty: it is not a database of this program.", true},
        {"cannot be opened", {fileError(ado::FileProblem::CannotOpen)}, "It failed because " + file + " cannot be opened.",
         true},
        {"busy", {fileError(ado::FileProblem::Busy)},
         "It failed because " + file + " is in use by another copy of the program; try again later.", false},
        {"nothing in the file", {nullptr, statementError("disk I/O error"), statementError("no such table: fees")},
         "It failed: disk I/O error.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UnusableDatabase refusal("It failed", c.causes);
        // Every refusal is a user message, whichever cause decided the text.
        EXPECT_EQ(refusal.number(), AppError::UserMessage);
        EXPECT_EQ(refusal.description(), c.description);
        EXPECT_EQ(refusal.AnotherFileMayHelp(), c.anotherFileMayHelp);
    }
}

TEST_F(UnusableDatabaseTest, TheReportIsOneBoxThenAnotherFileForTheNextStartUnlessTheFileIsOnlyBusy)
{
    // dialogs lists the expected dialog titles and dbPathAfter the DbPath expected after Report.
    const struct {
        const char* name;
        ado::FileProblem problem;
        QString chosen;
        QStringList dialogs;
        QString dbPathAfter;
    } cases[] = {
        {"read-only, another chosen", ado::FileProblem::ReadOnly, "/school/copy.mdb", {"Select database location"},
         "/school/copy.mdb"},
        {"damaged, choice cancelled", ado::FileProblem::Damaged, "", {"Select database location"}, filePath("school.mdb")},
        {"busy", ado::FileProblem::Busy, "/school/copy.mdb", {}, filePath("school.mdb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, since a chosen file changes DbPath.
        Settings::instance().setDbPath(filePath("school.mdb"));
        // The recorder keeps the boxes of earlier cases, so only the growth is counted.
        const std::size_t shownBefore = boxes.shown().size();
        fileDialogs.titles.clear();
        fileDialogs.chosenFile = c.chosen;

        const UnusableDatabase refusal("The database cannot be used", {fileError(c.problem)});
        refusal.Report();

        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().prompt, "Error: " + refusal.description() + "\nSend bug report now?");
        // A busy file shows no dialog. Otherwise the chosen file becomes DbPath, and an empty
        // answer (a cancelled choice) keeps the old path.
        EXPECT_EQ(fileDialogs.titles, c.dialogs);
        EXPECT_EQ(Settings::instance().DbPath(), c.dbPathAfter);
    }
}
