#pragma once

// The New menu's openers of the person editor for the kinds without a command of their own. The
// menu handlers ask for the secretaries' group first.
namespace Module1 {

// The person editor on a new employee, without an owner.
void AddNewEmployee();
// The person editor on a new customer, without an owner.
void AddNewCustomer();

}
