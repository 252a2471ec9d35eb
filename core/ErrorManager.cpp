/*
 * Turns failures into user reports. Errors either arrive directly or are taken from the
 * pending-error store; they are logged, and then, unless the settings switch UI reporting off, a
 * beep sounds and a box offers to open the support page. FinallyTran ties the shared connection's
 * transaction to the pending error. HandleErrorsOf moves a handler's exception into the pending
 * store before reporting it. The Exception helpers each raise a user message with a fixed text.
 */
#include "ErrorManager.h"

#include "AppError.h"
#include "Beep.h"
#include "Connection.h"
#include "MessageBox.h"
#include "ModuleActionHelper.h"
#include "PendingError.h"
#include "ProductInfo.h"
#include "Settings.h"
#include "Shell.h"

ErrorManager& ErrorManager::instance()
{
    static ErrorManager manager;
    return manager;
}

void ErrorManager::FinallyTran()
{
    // With no pending error the work succeeded: the transaction is committed and nothing is
    // raised.
    if (PendingError::Number() == 0) {
        ModuleActionHelper::GetConnection().CommitTrans();
        return;
    }
    const AppError error = PendingError::Error();
    // Cleared before the rollback, so the error leaves here only as the thrown exception and not
    // also as a pending one.
    PendingError::Clear();
    ModuleActionHelper::GetConnection().RollbackTrans();
    throw error;
}

void ErrorManager::HandleErrorDirect(qint32 num, const QString& src, const QString& desc, bool withUI)
{
    LogError(num, src, desc);
    // With UI reporting switched off in the settings the error is only logged: no beep and no box.
    if (!Settings::instance().ErrorProcessingWithUI().toBool())
        return;
    // A user message shows as written; any other number gets the generic internal-error text.
    const QString text = num == AppError::UserMessage ? desc : InternalErrorText(desc);
    Beep::Sound();
    if (withUI)
        AskBugReport(QStringLiteral("Error: ") + text);
}

void ErrorManager::HandleError()
{
    if (PendingError::Number() == 0)
        return;
    // The error is taken before its box is shown: handlers that run while the box waits for the
    // user (a timer, a focus change) then find nothing pending and cannot report it a second time.
    const AppError error = PendingError::Error();
    PendingError::Clear();
    LogError(error.number(), error.source(), error.description());
    if (!Settings::instance().ErrorProcessingWithUI().toBool())
        return;
    QString text;
    // The undecipherable-data case gets its own fixed text and never the generic internal one.
    if (error.number() == AppError::UserMessage)
        text = error.description();
    else if (error.number() == AppError::CannotDecipher)
        text = QStringLiteral("Cannot decipher data");
    else
        text = InternalErrorText(error.description());
    Beep::Sound();
    AskBugReport(QStringLiteral("Error: ") + text);
}

void ErrorManager::ExceptionNotImplemented(const QString& src)
{
    throw AppError(AppError::UserMessage, src, QStringLiteral("Not Implemented"));
}

void ErrorManager::ExceptionInvalidEmailFormat(const QString& src)
{
    throw AppError(AppError::UserMessage, src, QStringLiteral("Invalid email format"));
}

void ErrorManager::ExceptionInvalidPhoneFormat(const QString& src)
{
    throw AppError(AppError::UserMessage, src, QStringLiteral("Invalid phone number format"));
}

void ErrorManager::ExceptionMaxLenExceeded(const QString& src)
{
    throw AppError(AppError::UserMessage, src, QStringLiteral("The max length is exceeded"));
}

void ErrorManager::ExceptionTooBigPicture(const QString& src)
{
    throw AppError(AppError::UserMessage, src, QStringLiteral("The size of picture should be less then 50 Kb"));
}

void ErrorManager::HandleErrorsOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        // Catch stores the exception in flight as the pending error, so the HandleError call below
        // reports it.
        PendingError::Catch();
    }
    HandleError();
}

void ErrorManager::LogError(qint32, const QString&, const QString&) const
{
    // Nothing is written to a log: the report to the user is the whole record of an error.
}

void ErrorManager::AskBugReport(const QString& text) const
{
    const MessageBox::Answer answer = MessageBox::Show(text + QStringLiteral("\nSend bug report now?"),
                                                       MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation,
                                                       ProductInfo::Name);
    // Only a Yes answer opens the support page.
    if (answer == MessageBox::Answer::Yes)
        Shell::Open(ProductInfo::SupportPage());
}

QString ErrorManager::InternalErrorText(const QString& description) const
{
    QString text = QStringLiteral("Internal error.\nContact your system administrator.");
    // The description is appended only when the settings ask for full error information.
    if (Settings::instance().FullErrorInfo())
        text += QLatin1Char('\n') + description;
    return text;
}
