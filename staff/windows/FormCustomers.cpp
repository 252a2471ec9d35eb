/*
 * Sets up the shared staff list for customers: names, language file, kind and size.
 */
#include "FormCustomers.h"

FormCustomers::FormCustomers(QWidget* owner)
    : FormStaffList({"FormCustomers", "Customers", "customers", Teacher::KindCustomer, Settings::CsTop, 495, 344, false, false,
                     false},
                    owner)
{
}
