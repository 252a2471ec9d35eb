#pragma once

#include "NamedAction.h"

// "New Class": opens the class dialog on a new class running from today to tomorrow.
class ActionNewClass : public NamedAction {
public:
    // par holds the owner window (QWidget*) of the dialog.
    void Execute(Variant par) override;
};
