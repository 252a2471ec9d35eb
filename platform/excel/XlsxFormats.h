#pragma once

#include "CellFormat.h"

#include <xlsxwriter.h>

#include <cstdint>
#include <vector>

namespace excel {

// The cell formats of one file being written, each look made once and shared by its cells.
// The formats belong to the file's workbook handle.
class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* workbook);

    // numberFormat is one of the file format's built-in number formats, 0 for general.
    // Null for a standard cell with the general number format.
    lxw_format* Get(const CellFormat& format, std::uint8_t numberFormat);

private:
    struct Made {
        CellFormat format;
        std::uint8_t numberFormat;
        lxw_format* handle;
    };
    lxw_format* make(const CellFormat& format, std::uint8_t numberFormat);

    lxw_workbook* m_workbook;
    std::vector<Made> m_made;
};

}
