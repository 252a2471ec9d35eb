/*
 * Keeps a table of openers by window name and accepts only the four known names. StartFormAsynch
 * looks a name up and calls its opener with the four values, throwing for a name that has none.
 */
#include "FormManager.h"

#include "AppError.h"

#include <QStringList>

namespace {

const QStringList KnownForms = {QStringLiteral("FormStudent"), QStringLiteral("FormMarksCert"),
                                QStringLiteral("FormPrintStudentID"), QStringLiteral("FormProntEmploeeID")};

}

FormManager& FormManager::instance()
{
    static FormManager manager;
    return manager;
}

void FormManager::StartFormAsynch(const QString& name, const Variant& value1, const Variant& value2,
                                  const Variant& value3, const Variant& value4) const
{
    // value gives an empty opener for an unregistered name, so a name that is unknown or not yet
    // set both raise.
    const Opener opener = m_openers.value(name);
    if (!opener)
        RaiseUnknown(name);
    opener(value1, value2, value3, value4);
}

void FormManager::RegisterForm(const QString& name, Opener opener)
{
    if (!KnownForms.contains(name))
        RaiseUnknown(name);
    if (opener)
        m_openers.insert(name, std::move(opener));
    else
        m_openers.remove(name);
}

void FormManager::RaiseUnknown(const QString& name)
{
    throw AppError(AppError::UserMessage, QString(), QStringLiteral("Unknown form type - ") + name);
}
