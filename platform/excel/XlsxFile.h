#pragma once

#include <QString>

namespace excel {

class Workbook;

// Writes a workbook as an .xlsx file. Texts are written as texts, never as formulas.
namespace XlsxFile {

// Raises 1004 when the file cannot be written.
void Write(const Workbook& workbook, const QString& path);

}

}
