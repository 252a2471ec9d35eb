#pragma once

class FormAppointmentList;
class QWidget;

// How the main window opens the appointment book.
namespace AppointmentWindows {

// Asks for the teachers' group, then opens a new appointment list owned by the window, beside any
// already open; gives the new window.
FormAppointmentList* ShowAppointmentList(QWidget* owner);

}
