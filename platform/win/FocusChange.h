#pragma once

class QFocusEvent;

namespace FocusChange {

// True when the focus moves from one control to another. A context menu or another window taking
// the focus for a while, and its coming back, neither leaves nor enters a box.
bool IsBetweenControls(const QFocusEvent& event);

}
