/*
 * Reports errors through a single shared instance. Run catches everything a handler raises and
 * passes it to HandleError. HandleError rethrows the pending exception to pick its description and
 * shows that text in a critical message box.
 */
#include "ErrorManager.h"

#include "AppError.h"
#include "MessageBox.h"

#include <exception>

ErrorManager& ErrorManager::Instance()
{
    // A function-local static is built on first use.
    static ErrorManager instance;
    return instance;
}

void ErrorManager::HandleError() const
{
    // Outside a catch block there is no current exception, so nothing is shown.
    const std::exception_ptr pending = std::current_exception();
    if (!pending)
        return;
    QString description;
    try {
        // Rethrowing lets the catch clauses sort the error; AppError is tried before
        // std::exception.
        std::rethrow_exception(pending);
    } catch (const AppError& error) {
        description = error.description();
    } catch (const std::exception& error) {
        description = QString::fromLocal8Bit(error.what());
    } catch (...) {
        description = QStringLiteral("Unknown error");
    }
    MessageBox::Show(description, MessageBox::Buttons::Ok, MessageBox::Icon::Critical, QStringLiteral("Tallowfield"));
}

void ErrorManager::Run(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (...) {
        HandleError();
    }
}
