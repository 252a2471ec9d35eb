#pragma once

class FormAlarms;
class QWidget;

// How the main window reaches the birthdays window: it exists at most once and is brought to the
// front when asked for again; the main window closes it when it closes itself.
namespace BirthdayWindows {

// Asks for the teachers' group, then opens the window modeless, owned by the owner, or brings the
// open one forward.
void Show(QWidget* owner);
// The open birthdays window, or nothing.
FormAlarms* OpenWindow();
// Closes the open window; it saves its placement.
void Unload();

}
