#pragma once

#include "ClassLevel.h"

#include <QString>
#include <vector>

// The course-title routines of the program's shared helper module.
namespace ModuleActionHelper {

// The titles not deleted, ordered by their position; a missing position or name reads as 0 or "".
std::vector<ClassLevel> LoadClassLevels();
// True when a stored title has the name, letter case aside.
bool ClassLevelExists(const QString& name);
// Asks for a new title in the "New Class Name" dialog and stores it at once, without a position.
// levels names the titles the caller lists, each between "**" markers.
void AddClassLevel(const QString& levels);

}
