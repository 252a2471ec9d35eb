#pragma once

#include "NamedAction.h"

// "Show class's students": opens the journal of a class, modal over the asking window.
class ActionShowClassStudents : public NamedAction {
public:
    // par is an array of the class (std::shared_ptr<Class>) and the owner window (QWidget*). A
    // new journal is built for the class, shown and closed again; a failing build raises before
    // anything is shown.
    void Execute(Variant par) override;
};
