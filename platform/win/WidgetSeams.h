#pragma once

// Installs the window system's message box, file dialog, beep, screen size and desktop opener
// behind the seams the engines call, and the program's style. The program does it first thing at
// start, and so does every test of windows.
#include "FileDialog.h"
#include "MessageBox.h"

#include <Qt>
#include <functional>
#include <memory>

class QFileDialog;
class QMessageBox;

namespace WidgetSeams {

void Install();
// The box the real message box shows for the request, not yet shown, reading in the direction of the
// window it comes from: the owner's window, else the active window, else the one last worked in that
// is still shown; without one, in the direction given for that. Each paragraph of its text reads in
// the direction of its own words.
std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBox::Request& request);
// The file-open dialog for the request, not yet shown, reading in the direction of the window it
// comes from, as a box does.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialog::Request& request);
// The direction boxes and dialogs that come from no window read in, as those shown at start before
// the first window; from the left while none is given.
void SetDirectionWithoutWindow(std::function<Qt::LayoutDirection()> direction);

}
