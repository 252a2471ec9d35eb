#pragma once

#include "DialogScripts.h"

// A storage fixture for the tests of windows: the modal dialogs shown are answered by scripts, and a
// dialog without a script fails the test. The engines' tests show no dialog and need none.
template <class Fixture>
class WithDialogs : public Fixture {
protected:
    DialogScripts dialogs;
};
