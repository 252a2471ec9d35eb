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
// Replaces the stored list of titles with the given one in one transaction: every stored title is
// marked deleted and the list inserted anew. With the list a window loaded (`loaded`), the stored
// list is replaced only while it is still that one, in order and by name; when another copy of
// the program saved its list meanwhile, 666 is raised and nothing is written. A title that is empty
// or blanks is refused (666) before anything is written, here and by InsertClassLevel.
void SaveClassLevels(const std::vector<ClassLevel>& levels, const std::vector<ClassLevel>* loaded);
// Stores a new title at once, without a position.
void InsertClassLevel(const QString& name);
// Marks the title deleted at once (every live row of that name, letter case aside); a title that
// another copy of the program deleted meanwhile is refused with 666.
void DeleteClassLevel(const QString& name);

}
