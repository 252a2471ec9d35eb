#pragma once

// Registers with the FormManager how the student card ("FormStudent") and the marks dialog
// ("FormMarksCert") are opened; the main window calls it once when it loads.
namespace StudentForms {

void Register();

}
