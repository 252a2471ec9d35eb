#pragma once

#include "IAction.h"

#include <memory>

class ExcelCls;
class Student;

// "ActionReportStudentsInfo": one row per live student with the personal data,
// the phones and one column per class with its marks and certificate number,
// under headers from the "students" language file.
class ActionReportStudentsInfo : public IAction
{
public:
    // Always "ActionReportStudentsInfo".
    QString name() const override;
    void setName(const QString& name) override;
    // par holds a std::shared_ptr<Class> for the students of that class, or
    // nothing for all.
    void Execute(Variant par) override;

private:
    // Gives the column after the student's last class.
    int WriteClassColumns(ExcelCls& book, int row, int firstColumn, Student& student);
};
