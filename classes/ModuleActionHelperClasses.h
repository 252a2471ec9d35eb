#pragma once

#include <QString>
#include <memory>
#include <vector>

class Class;
class QObject;

// The class routines of the program's shared helper module.
namespace ModuleActionHelper {

// Inserts the row of the class's times of day in table CL01.
void InsertClassTimes(const Class& record);
// Updates the class's live CL01 row, or inserts one when it has none.
void SaveClassTimes(const Class& record);
// Asks the user for a class through "Select Class" and gives the chosen one, or nothing.
std::shared_ptr<Class> SelectClass(QObject* parent, qint32 mode, qint32 filter,
                                   const std::vector<qint32>& excludeClasses);

}
