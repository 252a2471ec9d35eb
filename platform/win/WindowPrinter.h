#pragma once

#include "Seam.h"

#include <QtGlobal>
#include <functional>

class QPainter;
class QPrinter;
class QSize;
class QWidget;

// Prints a window's image on one page, at the window's own size, where the user chooses in the
// standard print dialog: one of the printers, or a PDF file, which the dialog always offers. The
// window draws itself with the painter it is handed, so that texts stay texts on paper. Tests
// replace the dialog with the choice a user would make in it.
class WindowPrinter {
public:
    using Painting = std::function<void(QPainter&)>;
    // The number of the error raised when the printer or the file refuses the job.
    static constexpr qint32 PrinterError = 482;

    // Asks where to print, then prints what paint draws within the size, in pixels, from the top
    // left corner. False when the user cancelled the dialog: nothing was printed.
    static bool Print(QWidget* owner, const QSize& size, const Painting& paint);
    // The print dialog: sets the printer up as the user chooses and tells whether to print.
    static Seam<bool(QPrinter&, QWidget*)>& seam();
};
