#pragma once

// Registers with the FormManager how the employee's ID card ("FormProntEmploeeID") is opened; the
// main window calls it once when it loads.
namespace StaffForms {

void Register();

}
