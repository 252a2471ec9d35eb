#pragma once

#include "NamedAction.h"

// The scores of the live students, one row each, in a new workbook. No argument
// is used.
class ActionReportScore : public NamedAction
{
public:
    void Execute(Variant par) override;
};
