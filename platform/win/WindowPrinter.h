#pragma once

#include "Seam.h"

#include <QtGlobal>
#include <functional>

class QPainter;
class QSize;
class QString;

// Prints a window's image on one page of the default printer, at the window's own size. The
// window draws itself with the painter it is handed, so that texts stay texts on paper. Tests
// replace the printer, usually with PrintToPdf.
class WindowPrinter {
public:
    using Painting = std::function<void(QPainter&)>;
    // The number of the error raised when there is no printer or the printer refuses the job.
    static constexpr qint32 PrinterError = 482;

    // Prints what paint draws within the size, in pixels, from the top left corner.
    static void Print(const QSize& size, const Painting& paint);
    // The same drawing into a one-page PDF file at the path; raises the printer error when the
    // file cannot be written.
    static void PrintToPdf(const QSize& size, const Painting& paint, const QString& path);
    static Seam<void(const QSize&, const Painting&)>& seam();
};
