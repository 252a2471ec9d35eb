/*
 * Sets up the shared staff list for employees: names, language file, kind and size.
 */
#include "FormEmployees.h"

FormEmployees::FormEmployees(QWidget* owner)
    : FormStaffList({"FormEmployees", "Employees", "employees", Teacher::KindEmployee, Settings::ElTop, 457, 355, false, true,
                     false},
                    owner)
{
}
