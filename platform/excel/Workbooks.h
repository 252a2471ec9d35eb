#pragma once

#include <memory>
#include <vector>

namespace excel {

class Workbook;

// The workbooks of one application, in the order they were added.
class Workbooks {
public:
    // The new workbook becomes the active one.
    std::shared_ptr<Workbook> Add();
    int Count() const { return static_cast<int>(m_workbooks.size()); }
    // 1-based; raises 9 (subscript out of range) past the last workbook.
    std::shared_ptr<Workbook> Item(int index) const;

private:
    std::vector<std::shared_ptr<Workbook>> m_workbooks;
};

}
