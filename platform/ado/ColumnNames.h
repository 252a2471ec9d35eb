#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

namespace ado {

// The columns a reader takes from a result, by name. A result looks their positions up the
// first time the reader asks and keeps them, so that reading many rows costs no lookup by name
// per field and row. Readers keep theirs for the whole run (a static), each with its own serial.
class ColumnNames {
public:
    ColumnNames(std::initializer_list<const char*> names);
    ColumnNames(const ColumnNames&) = delete;
    ColumnNames& operator=(const ColumnNames&) = delete;

    const std::vector<QString>& Names() const { return m_names; }
    // Tells this list apart from every other, even one made later at the same address.
    quint64 Serial() const { return m_serial; }

private:
    std::vector<QString> m_names;
    quint64 m_serial;
};

}
