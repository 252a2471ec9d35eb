/*
 * Declares the employee list, a staff list window set up for employees.
 */
#pragma once

#include "FormStaffList.h"

// The employee list.
class FormEmployees : public FormStaffList {
    Q_OBJECT

public:
    explicit FormEmployees(QWidget* owner = nullptr);
};
