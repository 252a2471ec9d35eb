#pragma once

#include "IAction.h"

// "ActionPrintAttendanceAll": writes a class journal, as its grid holds it, into a new workbook
// and shows it.
class ActionPrintAttendanceAll : public IAction {
public:
    // The word of an attendance state given as its decimal text: "--", "Present", "Late",
    // "Sick", "Absent"; "" for any other text.
    static QString Opt2String(const QString& opt);
    // par is an array of the class (std::shared_ptr<Class>) and the grid model
    // (std::shared_ptr<Matrix>). Row 1 holds the title, row 3 on the grid's rows, each cell's
    // state word or text written as text.
    void Execute(Variant par) override;
    // Always "ActionPrintAttendanceAll".
    QString name() const override;
    void setName(const QString& name) override;
};
