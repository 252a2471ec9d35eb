#pragma once

#include <QString>
#include <exception>
#include <vector>

// A schema step after which what it makes still does not stand, with the errors that stopped it:
// what its change raised first, then what the probe raised when it was run again.
struct SchemaFailure {
    QString step;
    std::vector<std::exception_ptr> causes;
};
