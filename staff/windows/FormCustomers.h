#pragma once

#include "FormStaffList.h"

// The customer list, reached only through a hidden menu item; it has no Print ID.
class FormCustomers : public FormStaffList {
    Q_OBJECT

public:
    explicit FormCustomers(QWidget* owner = nullptr);
};
