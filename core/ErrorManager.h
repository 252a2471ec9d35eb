#pragma once

#include <QString>
#include <functional>

// The one place where the program tells the user about a failure.
class ErrorManager {
public:
    static ErrorManager& instance();

    // Commits the shared connection's transaction, or, with an error pending, rolls it back and
    // raises that error again.
    void FinallyTran();
    // Reports the given error; the pending error is left untouched. Without withUI it only beeps.
    void HandleErrorDirect(qint32 num, const QString& src, const QString& desc, bool withUI);
    // Reports the pending error, if any, and clears it.
    void HandleError();
    [[noreturn]] void ExceptionNotImplemented(const QString& src);
    [[noreturn]] void ExceptionInvalidEmailFormat(const QString& src);
    [[noreturn]] void ExceptionInvalidPhoneFormat(const QString& src);
    [[noreturn]] void ExceptionMaxLenExceeded(const QString& src);
    [[noreturn]] void ExceptionTooBigPicture(const QString& src);

    // Runs the work of a window handler and reports whatever it raised, once.
    void HandleErrorsOf(const std::function<void()>& work);

private:
    ErrorManager() = default;
    void LogError(qint32 number, const QString& source, const QString& description) const;
    void AskBugReport(const QString& text) const;
    QString InternalErrorText(const QString& description) const;
};
