/*
 * Drives error reporting through MessageBoxRecorder, which records each box's prompt, title,
 * buttons and icon, counts beeps, replays queued answers and lists the pages opened. Errors reach
 * the manager three ways: HandleErrorsOf runs a callable that throws, HandleError reports what
 * PendingError holds, and HandleErrorDirect is given number, source and text. Tests pin the prompt
 * for each kind of error, the one-time clearing of the pending error, handlers that run while a
 * box waits, the Settings switch that silences reports, and FinallyTran's commit or rollback on a
 * real database.
 */
#include "AppError.h"
#include "Connection.h"
#include "ErrorManager.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "ModuleSql.h"
#include "PendingError.h"
#include "ProductInfo.h"
#include "ProgramFolderFixture.h"
#include "Settings.h"

#include <stdexcept>

namespace {

class ErrorManagerTest : public ProgramFolderFixture {
protected:
    // Throws a copy of error inside HandleErrorsOf, so it takes the same catch path as an error
    // raised by real code.
    void raiseAndReport(const AppError& error)
    {
        ErrorManager::instance().HandleErrorsOf([&] { throw error; });
    }

    ErrorManager& errors = ErrorManager::instance();
    MessageBoxRecorder boxes;
};

}

// Number 666 shows its own description, even an empty one. 999 shows a fixed text instead of its
// description. Any other number shows the internal-error lines followed by the description. Every
// box has the same title, Yes/No buttons and the exclamation icon, each report beeps once, and no
// page is opened without a Yes answer.
TEST_F(ErrorManagerTest, TheThreeKindsOfBox)
{
    const struct {
        AppError error;
        QString prompt;
    } cases[] = {
        {AppError(666, "Form", "Select a class first"), "Error: Select a class first\nSend bug report now?"},
        {AppError(666, "Form", ""), "Error: \nSend bug report now?"},
        {AppError(999, "Codec", "bad bytes"), "Error: Cannot decipher data\nSend bug report now?"},
        {AppError(-2147467259, "Database", "no such table: Pupils"),
         "Error: Internal error.\nContact your system administrator.\nno such table: Pupils\nSend bug report now?"},
    };
    for (const auto& c : cases)
        raiseAndReport(c.error);
    ASSERT_EQ(boxes.shown().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(boxes.shown()[i].prompt, cases[i].prompt);
        EXPECT_EQ(boxes.shown()[i].title, "Tallowfield");
        EXPECT_EQ(boxes.shown()[i].buttons, MessageBox::Buttons::YesNo);
        EXPECT_EQ(boxes.shown()[i].icon, MessageBox::Icon::Exclamation);
    }
    EXPECT_EQ(boxes.beeps(), 4);
    EXPECT_TRUE(boxes.openedPages().isEmpty());
}

// Answering Yes to the bug-report question opens exactly the support page ProductInfo gives.
TEST_F(ErrorManagerTest, YesOpensTheSupportPage)
{
    boxes.queueAnswer(MessageBox::Answer::Yes);
    raiseAndReport(AppError(666, "Form", "Oops"));
    EXPECT_EQ(boxes.openedPages(), QStringList{ProductInfo::SupportPage()});
}

// With nothing pending, HandleError shows no box and does not beep. With an error pending, the
// first call reports it and clears its number and description, so the second call shows nothing.
TEST_F(ErrorManagerTest, HandleErrorReportsOnceAndClearsThePendingError)
{
    errors.HandleError();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(boxes.beeps(), 0);

    PendingError::Set(AppError(666, "Form", "Once"));
    errors.HandleError();
    errors.HandleError();
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(PendingError::Number(), 0);
    EXPECT_EQ(PendingError::Description(), QString());
}

// whileShown runs while each box is up. During the first box, a handler that raises nothing
// reports nothing. During the second, a handler raises its own error, whose box is recorded after
// the second box. Neither inner handler reports the outer error again, and nothing is left pending
// afterwards.
TEST_F(ErrorManagerTest, HandlersRunningWhileABoxWaitsDoNotReportItsErrorAgain)
{
    // While a real box waits for the user, other handlers run: the main window's timer ticks, a
    // box that loses the focus is checked. Each reports only what it raised itself.
    int tick = 0;
    boxes.whileShown([&] {
        if (++tick == 1)
            errors.HandleErrorsOf([] {});
        else if (tick == 2)
            errors.HandleErrorsOf([] { throw AppError(666, "Timer", "The reminder failed"); });
    });
    raiseAndReport(AppError(666, "Form", "Save failed"));
    raiseAndReport(AppError(666, "Form", "Print failed"));
    EXPECT_EQ(boxes.prompts(), (QStringList{"Error: Save failed\nSend bug report now?",
                                            "Error: Print failed\nSend bug report now?",
                                            "Error: The reminder failed\nSend bug report now?"}));
    EXPECT_EQ(PendingError::Number(), 0);
}

// An exception that is not an AppError is reported with the internal-error lines and its what()
// text.
TEST_F(ErrorManagerTest, ForeignExceptionsAreInternalErrorsWithTheirOwnText)
{
    errors.HandleErrorsOf([] { throw std::runtime_error("disk full"); });
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "Error: Internal error.\nContact your system administrator.\ndisk full\nSend bug report now?");
}

// HandleErrorDirect leaves PendingError as it was. Number 999, which through HandleErrorsOf shows
// a fixed text, shows the internal-error lines here, and 666 shows its description alone.
TEST_F(ErrorManagerTest, HandleErrorDirectShowsTheInternalTextForEveryNumberBut666)
{
    PendingError::Set(AppError(666, "Other", "still pending"));
    errors.HandleErrorDirect(999, "Save", "locked", true);
    errors.HandleErrorDirect(666, "Save", "Name is required", true);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "Error: Internal error.\nContact your system administrator.\nlocked\nSend bug report now?");
    EXPECT_EQ(boxes.shown()[1].prompt, "Error: Name is required\nSend bug report now?");
    EXPECT_EQ(PendingError::Description(), "still pending");
}

// With the last argument false, a direct report gives one beep and no box.
TEST_F(ErrorManagerTest, WithoutUiDirectReportsOnlyBeep)
{
    errors.HandleErrorDirect(5, "Save", "x", false);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(boxes.beeps(), 1);
}

// Turning ErrorProcessingWithUI off stops boxes and beeps on both routes, and the raised error is
// not left pending.
TEST_F(ErrorManagerTest, TheErrorSwitchSilencesEveryReport)
{
    Settings::instance().setErrorProcessingWithUI(false);
    raiseAndReport(AppError(666, "Form", "quiet"));
    errors.HandleErrorDirect(666, "Save", "quiet", true);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(boxes.beeps(), 0);
    EXPECT_EQ(PendingError::Number(), 0);
}

// Each Exception member throws an AppError numbered 666 with the description listed, rather than
// showing a box itself.
TEST_F(ErrorManagerTest, TheRaisingMembersCarryTheirMessages)
{
    const struct {
        std::function<void()> raise;
        QString description;
    } cases[] = {
        {[this] { errors.ExceptionNotImplemented("A"); }, "Not Implemented"},
        {[this] { errors.ExceptionInvalidEmailFormat("A"); }, "Invalid email format"},
        {[this] { errors.ExceptionInvalidPhoneFormat("A"); }, "Invalid phone number format"},
        {[this] { errors.ExceptionMaxLenExceeded("A"); }, "The max length is exceeded"},
        {[this] { errors.ExceptionTooBigPicture("FormStudent"); }, "The size of picture should be less then 50 Kb"},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_EQ(error.description(), c.description);
        }
    }
    // Because the number is 666, that description reaches the user word for word.
    raiseAndReport(AppError(666, "FormStudent", "The size of picture should be less then 50 Kb"));
    EXPECT_EQ(boxes.prompts().last(), "Error: The size of picture should be less then 50 Kb\nSend bug report now?");
}

// With nothing pending, FinallyTran commits the open transaction. With an error caught into
// PendingError, it rolls back and throws that error again with number, source and description
// intact. Either way the transaction level returns to 0 and only the committed row remains.
TEST_F(ErrorManagerTest, FinallyTranCommitsOrRollsBackAndRaisesTheSameError)
{
    makeDatabase(databasePath(), {"create table Notes (txt TEXT)"});
    ado::Connection& connection = ModuleActionHelper::GetConnection();

    connection.BeginTrans();
    connection.Execute("insert into Notes values ('kept')");
    errors.FinallyTran();
    EXPECT_EQ(connection.TransactionLevel(), 0);

    connection.BeginTrans();
    try {
        connection.Execute("insert into Notes values ('lost')");
        throw AppError(666, "Enrolment", "The class is full");
    } catch (...) {
        // Stores the exception in flight as the pending error, which sends the next FinallyTran
        // down the rollback path.
        PendingError::Catch();
    }
    try {
        errors.FinallyTran();
        ADD_FAILURE() << "FinallyTran did not raise";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.source(), "Enrolment");
        EXPECT_EQ(error.description(), "The class is full");
    }
    EXPECT_EQ(connection.TransactionLevel(), 0);
    // group_concat over the rows gives just kept, so the second insert was undone.
    EXPECT_EQ(ModuleSql::ExecuteScalar("select group_concat(txt) from Notes"), "kept");
}
