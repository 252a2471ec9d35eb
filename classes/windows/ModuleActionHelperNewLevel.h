#pragma once

#include <QString>

// The course-title routine of the program's shared helper module that asks the user.
namespace ModuleActionHelper {

// Asks for a new title in the "New Class Name" dialog and stores it at once, without a position.
// levels names the titles the caller lists, each between "**" markers. Gives the title stored, or
// "" when none was.
QString AddClassLevel(const QString& levels);

}
