#pragma once

class FormStudentList;
class QWidget;

// The student search of the main window and of the student list.
namespace StudentSearch {

// Asks for the terms and opens a new result window, owned by the owner, on what they find; nothing
// when the user closed the search dialog.
FormStudentList* Run(QWidget* owner);

}
