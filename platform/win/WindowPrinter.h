#pragma once

#include "Seam.h"

#include <QtGlobal>

class QRect;
class QString;
class QWidget;

// Prints a part of a window's image, at the window's own size, on one page of the default
// printer. Tests replace the printer, usually with PrintToPdf.
class WindowPrinter {
public:
    // The number of the error raised when there is no printer or the printer refuses the job.
    static constexpr qint32 PrinterError = 482;

    static void Print(QWidget& window, const QRect& area);
    // The same drawing into a one-page PDF file at the path; raises the printer error when the
    // file cannot be written.
    static void PrintToPdf(QWidget& window, const QRect& area, const QString& path);
    static Seam<void(QWidget&, const QRect&)>& seam();
};
