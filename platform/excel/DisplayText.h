#pragma once

#include "Variant.h"

#include <QString>

namespace excel {

// The text a spreadsheet shows for a cell value: numbers in general form, dates in the system's
// short date form (or in the cell's date format, given as "dd mmm yyyy"), booleans as TRUE or
// FALSE.
QString DisplayText(const Variant& value, const QString& numberFormat = QString());

}
