#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace excel {

class Worksheet;

// A workbook of one worksheet, as a new workbook starts.
class Workbook {
public:
    Workbook();

    // 1-based; raises 9 (subscript out of range) past the last sheet.
    std::shared_ptr<Worksheet> Worksheets(int index) const;
    const std::vector<std::shared_ptr<Worksheet>>& sheets() const { return m_sheets; }
    // The file the workbook was saved to; empty until it is saved.
    const QString& FullName() const { return m_fullName; }
    // Writes the workbook as an .xlsx file; raises 1004 when it cannot be written.
    void SaveAs(const QString& path);

private:
    std::vector<std::shared_ptr<Worksheet>> m_sheets;
    QString m_fullName;
};

}
