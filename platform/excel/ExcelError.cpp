#include "ExcelError.h"

#include "AppError.h"

namespace excel::ExcelError {

// Every error raised through this function carries number 1004, whatever its source.
void Raise(const QString& source, const QString& description)
{
    throw AppError(ApplicationDefined, source, description);
}

}
