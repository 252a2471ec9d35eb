/*
 * Holds one section's texts; Value lower-cases the key before the lookup, matching the lower-cased
 * keys Load stores, and raises subscript out of range when it is absent.
 */
#include "GlosselSection.h"

#include "AppError.h"

GlosselSection::GlosselSection(QString name, QHash<QString, QString> values)
    : m_name(std::move(name)), m_values(std::move(values))
{
}

QString GlosselSection::Value(const QString& key) const
{
    const auto found = m_values.constFind(key.toLower());
    if (found == m_values.constEnd())
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("Glossel"),
                       QStringLiteral("No key '%1' in section '%2'").arg(key, m_name));
    return *found;
}
