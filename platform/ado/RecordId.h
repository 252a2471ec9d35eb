#pragma once

namespace ado {

// The id of a record that is not stored yet, the same for every kind of record; the database
// numbers stored rows from 1.
inline constexpr int NotStoredId = 0;

}
