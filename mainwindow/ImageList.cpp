/*
 * Holds icons by number; Add with an existing number replaces its icon, and Picture raises
 * SubscriptOutOfRange for an absent number.
 */
#include "ImageList.h"

#include "AppError.h"

void ImageList::Add(qint32 number, const QIcon& picture)
{
    m_pictures.insert(number, picture);
}

QIcon ImageList::Picture(qint32 number) const
{
    const auto found = m_pictures.constFind(number);
    if (found == m_pictures.constEnd())
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("ImageList"),
                       QStringLiteral("Index out of bounds"));
    return *found;
}
