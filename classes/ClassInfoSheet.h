#pragma once

class Class;
class QWidget;

namespace ModulePrintForms {

// A label and value sheet of the class: its codes, its first and last day in the locale's short
// date form, its days, course title and teacher.
void PrintClassInfo(const Class& record, QWidget* owner);

}
