/*
 * Keeps the pending error in three file-level variables. Catch, Set and Clear write them, and the
 * accessors read them. Error rebuilds an AppError from them.
 */
#include "PendingError.h"

#include <exception>

namespace {

qint32 number = 0;
QString source;
QString description;

}

void PendingError::Catch()
{
    try {
        // Rethrows the exception being handled so the clauses below can sort it by type. Outside a
        // catch block, a bare throw calls std::terminate.
        throw;
    } catch (const AppError& error) {
        Set(error);
    } catch (const std::exception& error) {
        Set(AppError(AppError::InternalError, QStringLiteral("korvid"), QString::fromUtf8(error.what())));
    } catch (...) {
        Set(AppError(AppError::InternalError, QStringLiteral("korvid"), QStringLiteral("Unknown error")));
    }
}

void PendingError::Set(const AppError& error)
{
    number = error.number();
    source = error.source();
    description = error.description();
}

void PendingError::Clear()
{
    number = 0;
    source.clear();
    description.clear();
}

qint32 PendingError::Number()
{
    return number;
}

QString PendingError::Source()
{
    return source;
}

QString PendingError::Description()
{
    return description;
}

AppError PendingError::Error()
{
    return AppError(number, source, description);
}
