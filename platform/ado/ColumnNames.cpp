/*
 * Builds a column list from UTF-8 names and stamps it with a serial from an atomic counter.
 */
#include "ColumnNames.h"

#include <atomic>

namespace ado {

namespace {

std::atomic<quint64> lastSerial{0};

}

ColumnNames::ColumnNames(std::initializer_list<const char*> names) : m_serial(++lastSerial)
{
    m_names.reserve(names.size());
    for (const char* name : names)
        m_names.push_back(QString::fromUtf8(name));
}

}
