/*
 * Builds the error and keeps the description as the standard text that what() returns.
 */
#include "AppError.h"

AppError::AppError(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_what(m_description.toStdString())
{
}
