#pragma once

#include "ClassWindowCommands.h"
#include "JournalFixture.h"

// The journal's fixture with the commands that open the class windows registered too.
class ClassWindowsFixture : public JournalFixture {
protected:
    ClassWindowsFixture() { RegisterCommands(ClassWindowCommands::Table()); }
};
