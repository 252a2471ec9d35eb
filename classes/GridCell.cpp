/*
 * Gives each journal cell its display text by kind and checks numeric input. Every change of kind
 * or value goes through announce, which hands the new display text to OnValueChanged; a refused
 * value throws before anything is stored or announced.
 */
#include "GridCell.h"

#include "AppError.h"
#include "NumberText.h"

#include <QLocale>

bool GridCell::IsNumeric(const QString& text)
{
    // A text passes when either the default locale or the C locale reads it as a number.
    return NumberText::Read(QLocale(), text) || NumberText::Read(QLocale::c(), text);
}

void GridCell::Initialize(qint32 type, const QString& name, const QString& value, const QString& description,
                          qint32 width)
{
    m_type = type;
    m_name = name;
    m_value = value;
    m_description = description;
    m_width = width;
}

void GridCell::setCellType(qint32 type)
{
    m_type = type;
    announce();
}

QString GridCell::CellValue() const
{
    // Indexed by the attendance state, so Late (2) shows "L"; IsAttendance has already bounded the
    // index to 0..4.
    static const char* const States[] = {"", "P", "L", "S", "A"};
    if (IsAttendance(m_type))
        return QLatin1String(States[m_type]);
    switch (m_type) {
    case Number:
        return m_value;
    case Text:
    case Header:
        return m_name;
    default:
        return QString();
    }
}

void GridCell::setCellValue(const QString& value)
{
    // Throwing first leaves m_value and the listener untouched.
    if (!IsNumeric(value))
        throw AppError(AppError::UserMessage, QStringLiteral("GridCell"), QStringLiteral("The value must be numeric"));
    m_value = value;
    announce();
}

void GridCell::DblClick()
{
    // The state steps up by one, so Late (2) becomes Sick (3), while Absent (4) wraps round to
    // NotMarked (0).
    if (IsAttendance(m_type))
        setCellType(m_type == Absent ? NotMarked : m_type + 1);
}

void GridCell::announce() const
{
    // Without a listener the change is silent.
    if (OnValueChanged)
        OnValueChanged(CellValue());
}
