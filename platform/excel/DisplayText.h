#pragma once

#include "Variant.h"

#include <QString>

namespace excel {

// The text a spreadsheet shows for a cell value: numbers in general form, dates in the system's
// short date form, booleans as TRUE or FALSE.
QString DisplayText(const Variant& value);

}
