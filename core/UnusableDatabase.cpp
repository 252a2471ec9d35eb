/*
 * Builds the user's message for a database that cannot be used. The causes are rethrown one by one
 * until one is an ado::FileError, whose problem gives plain words; failing that, the first cause's
 * own description serves. The failure and the reason are joined and end in a full stop. Report
 * shows the box and, unless the file is only busy, opens a file dialog whose choice Settings
 * stores for the next start.
 */
#include "UnusableDatabase.h"

#include "ErrorManager.h"
#include "FileDialog.h"
#include "FileError.h"
#include "ModuleStart.h"
#include "Settings.h"

#include <QDir>
#include <optional>

namespace {

struct Reason {
    QString text;
    std::optional<ado::FileProblem> problem;
};

QString fileProblemText(ado::FileProblem problem)
{
    // The connection string is shown as the file's path; a read-only file takes ado's own words,
    // and CannotOpen shares the closing default.
    const QString path = ModuleStart::GetConnectionString();
    const QString file = QStringLiteral("the file ") + QDir::toNativeSeparators(path);
    switch (problem) {
    case ado::FileProblem::Missing:
        return file + QStringLiteral(" does not exist");
    case ado::FileProblem::NotADatabase:
        return file + QStringLiteral(" is not a database");
    case ado::FileProblem::Damaged:
        return file + QStringLiteral(" is damaged");
    case ado::FileProblem::ReadOnly:
        return ado::ReadOnlyFileWords(path);
    case ado::FileProblem::Empty:
        return file + QStringLiteral(" is empty: it is not a database of this program");
    case ado::FileProblem::Busy:
        return file + QStringLiteral(" is in use by another copy of the program; try again later");
    case ado::FileProblem::CannotOpen:
        break;
    }
    return file + QStringLiteral(" cannot be opened");
}

Reason reasonOf(const std::exception_ptr& cause)
{
    try {
        std::rethrow_exception(cause);
    } catch (const ado::FileError& error) {
        return {fileProblemText(error.problem()), error.problem()};
    } catch (const AppError& error) {
        return {error.description(), std::nullopt};
    } catch (const std::exception& error) {
        return {QString::fromLocal8Bit(error.what()), std::nullopt};
    } catch (...) {
        return {QStringLiteral("an unknown error"), std::nullopt};
    }
}

Reason reasonOf(const std::vector<std::exception_ptr>& causes)
{
    std::optional<Reason> first;
    for (const std::exception_ptr& cause : causes) {
        if (!cause)
            continue;
        Reason reason = reasonOf(cause);
        // A file problem wins at once, even over an earlier described cause; with no non-null
        // cause the reason is "an unknown error".
        if (reason.problem)
            return reason;
        if (!first)
            first = std::move(reason);
    }
    return first.value_or(Reason{QStringLiteral("an unknown error"), std::nullopt});
}

QString describe(const QString& failure, const Reason& reason)
{
    // Example: failure "The database cannot be opened" with a Missing file at /data/tf.mdb gives
    // "The database cannot be opened because the file /data/tf.mdb does not exist."
    const QString text = failure + (reason.problem ? QStringLiteral(" because ") : QStringLiteral(": ")) + reason.text;
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

}

UnusableDatabase::UnusableDatabase(const QString& failure, const std::vector<std::exception_ptr>& causes)
    : AppError(AppError::UserMessage, QStringLiteral("Database"), describe(failure, reasonOf(causes))),
      m_anotherFileMayHelp(reasonOf(causes).problem != ado::FileProblem::Busy)
{
}

void UnusableDatabase::Report() const
{
    ErrorManager::instance().HandleErrorDirect(number(), source(), description(), true);
    if (m_anotherFileMayHelp)
        OfferAnotherFile();
}

void UnusableDatabase::OfferAnotherFile()
{
    const QString path = FileDialog::GetOpenFileName(nullptr, QStringLiteral("Select database location"),
                                                     QStringLiteral("All files (*.*);;Access files (*.mdb)"));
    if (!path.isEmpty())
        Settings::instance().setDbPath(path);
}
