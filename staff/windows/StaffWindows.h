#pragma once

#include "CommandTable.h"

#include <QtGlobal>

class FormStaffList;
class QWidget;

// How the main window reaches the staff windows: each list exists at most once and is brought to
// the front when asked for again; the main window closes the open ones when it closes itself.
namespace StaffWindows {

// Each asks for the secretaries' group, then opens the list modeless, owned by the window, or
// brings the open one forward.
void ShowTeachers(QWidget* owner);
void ShowEmployees(QWidget* owner);
void ShowCustomers(QWidget* owner);
// The open list of the kind (0 teachers, 1 employees, 2 customers), or nothing.
FormStaffList* OpenList(qint32 kind);
// Closes the open lists, teachers, employees and customers in this order; each saves its placement.
void UnloadLists();
inline constexpr char NewTeacher[] = "New Teacher";
// The window-opening commands of the staff.
const CommandTable& Commands();

}
