#pragma once

#include "ClassWindowCommands.h"
#include "JournalFixture.h"
#include "WithDialogs.h"

// The journal's fixture with the commands that open the class windows registered too.
class ClassWindowsFixture : public WithDialogs<JournalFixture> {
protected:
    ClassWindowsFixture() { RegisterCommands(ClassWindowCommands::Table()); }
};
