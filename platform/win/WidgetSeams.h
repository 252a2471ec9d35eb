#pragma once

// Installs the window system's message box, file dialog, beep, screen size and desktop opener
// behind the seams the engines call. The program does it first thing at start, and so does every
// test of windows.
namespace WidgetSeams {

void Install();

}
