#pragma once

#include "ClassWindowCommands.h"
#include "ClassesFixture.h"

// The classes fixture with the commands that open the class windows registered too.
class ClassWindowsFixture : public ClassesFixture {
protected:
    ClassWindowsFixture() { RegisterCommands(ClassWindowCommands::Table()); }
};
