#pragma once

#include "NamedAction.h"

// "Select Class": shows the program's single class list window, or a modal class chooser that
// hands the chosen class back in the request.
class ActionSelectClass : public NamedAction {
public:
    // par holds a std::shared_ptr<ClassViewerData>. Mode 1 opens the single class list window,
    // or brings the open one to the front; any other mode shows a new chooser, centred on the
    // request's parent, and returns once it is closed.
    void Execute(Variant par) override;
    // Closes the single class list window when it is open; it saves its placement as it closes.
    static void CloseClassList();
};
