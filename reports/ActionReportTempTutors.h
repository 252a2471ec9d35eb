#pragma once

#include "NamedAction.h"

// The live temporary-tutor records in a new workbook, by original tutor and
// times. No argument is used.
class ActionReportTempTutors : public NamedAction
{
public:
    void Execute(Variant par) override;
};
