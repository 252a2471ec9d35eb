/*
 * Forwards cursor calls to the held ado::Recordset, and raises an object-required error when none
 * is set. Null values are mapped in two ways: Value gives an empty Variant, and ValueObj gives no
 * value at all.
 */
#include "RecordSetWrapper.h"

#include "AppError.h"

namespace {

Variant emptyForNull(const Variant& value)
{
    // A default-constructed Variant stands for the empty value.
    return value.isNull() ? Variant() : value;
}

std::optional<Variant> nothingForNull(const Variant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value;
}

}

std::optional<Variant> RecordSetWrapper::ValueObj(int index) const
{
    return nothingForNull(recordset().Value(index));
}

std::optional<Variant> RecordSetWrapper::ValueObj(const QString& name) const
{
    return nothingForNull(recordset().Value(name));
}

Variant RecordSetWrapper::Value(int index) const
{
    // Value reads through the recordset's Field, while ValueObj reads through its Value. Both go
    // through recordset(), so both raise when no result is set.
    return emptyForNull(recordset().Field(index));
}

Variant RecordSetWrapper::Value(const QString& name) const
{
    const ado::Recordset& result = recordset();
    return emptyForNull(result.Field(result.FieldIndex(name)));
}

const std::vector<int>& RecordSetWrapper::Positions(const ado::ColumnNames& columns) const
{
    return recordset().Positions(columns);
}

bool RecordSetWrapper::Ready() const
{
    const ado::Recordset& result = recordset();
    // Bof or Eof means there is no current row, as after a query with no rows. Callers therefore
    // loop with for (; Ready(); MoveNext()).
    return result.IsOpen() && !result.Bof() && !result.Eof();
}

bool RecordSetWrapper::Bof() const
{
    return recordset().Bof();
}

bool RecordSetWrapper::Eof() const
{
    return recordset().Eof();
}

void RecordSetWrapper::MoveFirst()
{
    recordset().MoveFirst();
}

void RecordSetWrapper::MoveNext()
{
    recordset().MoveNext();
}

ado::Recordset& RecordSetWrapper::recordset() const
{
    if (!m_rs)
        throw AppError(AppError::ObjectRequired, QStringLiteral("RecordSetWrapper"), QStringLiteral("Object required"));
    return *m_rs;
}
