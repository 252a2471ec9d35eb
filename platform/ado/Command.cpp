/*
 * Binds positional parameters to a statement and runs it, preparing the statement only once.
 * AppendParameter keeps each value with its type, in marker order. Each Execute or Read goes
 * through bound, which prepares the statement on the first call and resets it on later calls. It
 * then checks the marker count against the parameter count and binds each value converted by its
 * type. Execute runs the bound statement with a static cursor, and Read hands it to a row reader.
 */
#include "Command.h"

#include "Connection.h"
#include "DatabaseError.h"
#include "DayNumber.h"
#include "Recordset.h"
#include "RowReader.h"
#include "Statement.h"

#include <cmath>

namespace ado {

namespace {

// A whole number below 2^63 in size goes in exactly; anything else as a real number.
Variant numeric(const Variant& value)
{
    if (value.kind() == Variant::Kind::Integer)
        return value;
    const double number = value.toDouble();
    // For example, 42.0 goes in as the integer 42 and 2.5 stays a real. 1e19 also stays a real
    // because it lies outside the signed 64-bit range.
    if (std::trunc(number) == number && std::fabs(number) < 9223372036854775808.0)
        return Variant(static_cast<qint64>(number));
    return Variant(number);
}

// The value in the form the parameter's type stores; Null and Empty store NULL whatever the type.
Variant boundValue(ParameterType type, const Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return Variant::Null();
    switch (type) {
    case ParameterType::Text:
        return Variant(value.toText());
    case ParameterType::Numeric:
        return numeric(value);
    case ParameterType::Integer:
        return Variant(static_cast<qint64>(value.toInt()));
    case ParameterType::Double:
        return Variant(value.toDouble());
    case ParameterType::Boolean:
        return Variant(value.toBool());
    case ParameterType::Date:
        return Variant(value.toDate());
    case ParameterType::DateOnly:
        return Variant(DayNumber::DatePart(value.toDate()));
    case ParameterType::Binary:
        return Variant(value.toBytes());
    }
    throw AppError(AppError::InternalError, QStringLiteral("Database"), QStringLiteral("Unknown parameter type"));
}

}

Command::Command(Connection& connection, const QString& sql) : m_connection(connection), m_sql(sql) {}

Command::~Command() = default;

void Command::AppendParameter(ParameterType type, const Variant& value)
{
    m_parameters.push_back({type, value});
}

void Command::ClearParameters()
{
    m_parameters.clear();
}

std::shared_ptr<Recordset> Command::Execute(qint64* recordsAffected)
{
    return bound().run(recordsAffected, Recordset::CursorType::Static);
}

RowReader Command::Read()
{
    return RowReader(bound());
}

Statement& Command::bound()
{
    // A later call resets the kept statement so that the previous run does not carry over into
    // this one.
    if (m_prepared)
        m_prepared->reset();
    else
        m_prepared = std::make_unique<Statement>(m_connection.impl(), m_sql);
    Statement& statement = *m_prepared;
    // The counts are compared before anything is bound, so a mismatch raises instead of leaving
    // markers unbound.
    if (statement.parameterCount() != static_cast<int>(m_parameters.size()))
        raiseDatabaseError(QStringLiteral("The command has %1 parameter markers but %2 parameters: %3")
                               .arg(statement.parameterCount())
                               .arg(m_parameters.size())
                               .arg(m_sql));
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        statement.bind(static_cast<int>(i) + 1, boundValue(m_parameters[i].type, m_parameters[i].value));
    return statement;
}

}
