#pragma once

#include <QString>

// The errors the workbook objects raise, numbered as Excel numbers them.
namespace excel::ExcelError {

// A member called with a value it does not take, or a workbook that cannot be written.
constexpr qint32 ApplicationDefined = 1004;
// A member of an object that does not exist, such as the active workbook before any was added.
constexpr qint32 ObjectVariableNotSet = 91;

[[noreturn]] void Raise(const QString& source, const QString& description);

}
