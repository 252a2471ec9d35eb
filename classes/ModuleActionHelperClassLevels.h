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
// Inside a save's transaction: raises 666 when the stored titles are no longer the ones loaded (in
// order and by name), that is when another copy of the program saved its list meanwhile.
void CheckClassLevelsUnchanged(const std::vector<ClassLevel>& loaded);
// Stores a new title at once, without a position.
void InsertClassLevel(const QString& name);

}
