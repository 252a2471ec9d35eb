#pragma once

#include <memory>

class Class;

// The class list and the statistics, written into new workbooks and shown.
namespace ModulePF
{

// The class's name and teacher, then its live students by surname and first
// name. Nothing happens without a class (the user chose none).
void PrintClassList(const std::shared_ptr<Class>& reported);
// The enrolled students counted in all, by gender, by nationality and by class.
void PrintStatistics();

} // namespace ModulePF
