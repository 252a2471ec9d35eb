#pragma once

// Registers with the FormManager how the student card ("FormStudent"), the marks dialog
// ("FormMarksCert") and the student's ID card ("FormPrintStudentID") are opened; the main window
// calls it once when it loads.
namespace StudentForms {

void Register();

}
