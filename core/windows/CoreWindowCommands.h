#pragma once

#include "CommandTable.h"

// The core's commands that open a window.
namespace CoreWindowCommands {

inline constexpr char UiLanguage[] = "ActionUiLanguage";

const CommandTable& Table();

}
