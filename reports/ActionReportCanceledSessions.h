#pragma once

#include "NamedAction.h"

// The live canceled sessions in a new workbook, by their times. No argument is
// used.
class ActionReportCanceledSessions : public NamedAction
{
public:
    void Execute(Variant par) override;
};
