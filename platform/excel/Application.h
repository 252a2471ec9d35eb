#pragma once

#include "Range.h"
#include "Workbooks.h"

#include <memory>

namespace excel {

class Workbook;
class Worksheet;

// The spreadsheet application the reports drive: hidden, without workbooks, until a report adds
// one and makes it visible. Making it visible saves each workbook not saved yet under a unique
// name in the run's private temporary folder and opens it with the desktop's default application.
class Application {
public:
    // Whether a workbook file can be made in the private temporary folder now.
    static bool CanSaveWorkbooks();

    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    excel::Workbooks& Workbooks() { return m_workbooks; }
    // The workbook added last; raises 91 when there is none.
    std::shared_ptr<Workbook> ActiveWorkbook() const;
    // The first sheet of the active workbook.
    std::shared_ptr<Worksheet> ActiveSheet() const;
    excel::Range Range(const excel::Range& cell1, const excel::Range& cell2) const;
    // The selected cells of the active sheet; cell A1 until something else is selected.
    excel::Range Selection() const;
    excel::Range Columns(int column) const;
    double InchesToPoints(double inches) const;
    bool Visible() const { return m_visible; }
    // Raises 1004 when a workbook cannot be saved; that workbook's file is removed again. A saved
    // workbook that no program opens stays saved and raises a message for the user with its path.
    void setVisible(bool visible);

private:
    excel::Workbooks m_workbooks;
    bool m_visible = false;
};

}
