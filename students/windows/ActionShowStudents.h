#pragma once

#include "NamedAction.h"

class FormStudentList;

// "Show Students": opens the program's single student list, or brings it to the front.
class ActionShowStudents : public NamedAction {
public:
    // par holds the owner window (QWidget*), or nothing.
    void Execute(Variant par) override;
    // The single student list window, or nullptr while none is open.
    static FormStudentList* MainList();
    // Closes the single student list when it is open; it saves its placement as it closes.
    static void CloseStudentList();
};
