#pragma once

class Class;

namespace ado {
class Command;
}

// What the class storage commands share.
namespace ModuleClassStorage {

// Refuses, before anything is written, a class whose first day lies after its last day, or that
// has neither a course title nor a school code nor a college code (666 with the user's text).
void CheckBeforeSave(const Class& record);
// The seven column values of a Classes row, in the order the insert and the update name them.
void AppendColumnParameters(ado::Command& command, const Class& record);

}
