#pragma once

#include "ColumnNames.h"
#include "Recordset.h"
#include "Variant.h"

#include <memory>
#include <optional>

// A read cursor over a query result that gives the empty value for Null columns, so that
// records can copy columns without checking each for Null.
class RecordSetWrapper {
public:
    RecordSetWrapper() = default;
    explicit RecordSetWrapper(std::shared_ptr<ado::Recordset> recordset) : m_rs(std::move(recordset)) {}

    const std::shared_ptr<ado::Recordset>& rs() const { return m_rs; }
    void setRs(std::shared_ptr<ado::Recordset> recordset) { m_rs = std::move(recordset); }

    // The column's value, or nothing when it is Null.
    std::optional<Variant> ValueObj(int index) const;
    std::optional<Variant> ValueObj(const QString& name) const;
    Variant Value(int index) const;
    Variant Value(const QString& name) const;
    // The positions of a reader's columns in this result, looked up once per result; a reader of
    // many rows reads each value by position.
    const std::vector<int>& Positions(const ado::ColumnNames& columns) const;
    // True when the result is open and has a current row.
    bool Ready() const;
    bool Bof() const;
    bool Eof() const;
    void MoveFirst();
    void MoveNext();

private:
    ado::Recordset& recordset() const;

    std::shared_ptr<ado::Recordset> m_rs;
};
