#pragma once

#include "NamedAction.h"

// The exam scores of one class, chosen by the user, in a new workbook.
class ActionReportExam : public NamedAction
{
public:
    // par holds the QWidget* that owns the class chooser. Closing the chooser
    // without a choice makes nothing.
    void Execute(Variant par) override;
};
