#pragma once

#include "Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace ado {

class Connection;
class Recordset;
class RowReader;
class Statement;

// The type of a positional parameter; it decides how the value is bound.
enum class ParameterType {
    Text,     // text; Empty and Null bind NULL
    Numeric,  // ids and codes: a whole number when the value is whole, else a real number
    Integer,  // 32-bit whole number
    Double,   // real number
    Boolean,  // stored as 0 or 1
    Date,     // day number with the time of day
    DateOnly, // day number without the time of day
    Binary    // bytes
};

// A statement with "?" markers and one parameter per marker, appended in marker order.
class Command {
public:
    Command(Connection& connection, const QString& sql);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    void AppendParameter(ParameterType type, const Variant& value);
    // Removes every parameter, so that the statement can be given new ones.
    void ClearParameters();
    // Runs the statement like Connection::Execute; raises when the parameters do not match the markers.
    // The statement is prepared once and run again with each call's parameters, so a command
    // kept for a loop of writes costs one preparation.
    std::shared_ptr<Recordset> Execute(qint64* recordsAffected = nullptr);
    // Runs the query and gives its rows one at a time. The reader reads this command's statement:
    // it is done with before the command runs again or goes.
    RowReader Read();

private:
    // The statement prepared once, ready to run with this call's parameters.
    Statement& bound();

    struct Parameter {
        ParameterType type;
        Variant value;
    };
    Connection& m_connection;
    QString m_sql;
    std::vector<Parameter> m_parameters;
    std::unique_ptr<Statement> m_prepared;
};

}
