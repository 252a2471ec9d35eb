#include "WindowPrinter.h"

#include "AppError.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QString>

namespace {

const QString Source = QStringLiteral("Printer");

[[noreturn]] void RaisePrinterError(const QString& description)
{
    throw AppError(WindowPrinter::PrinterError, Source, description);
}

// At the screen's resolution a pixel of the window is a pixel on paper, so the window prints at
// the size it has on the screen.
void Draw(const QSize& size, const WindowPrinter::Painting& paint, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        RaisePrinterError(QStringLiteral("the printer refused the job."));
    painter.setClipRect(QRect(QPoint(), size));
    paint(painter);
    if (!painter.end())
        RaisePrinterError(QStringLiteral("the printer refused the job."));
}

}

void WindowPrinter::Print(const QSize& size, const Painting& paint)
{
    seam()(size, paint);
}

void WindowPrinter::PrintToPdf(const QSize& size, const Painting& paint, const QString& path)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Draw(size, paint, printer);
}

Seam<void(const QSize&, const WindowPrinter::Painting&)>& WindowPrinter::seam()
{
    static Seam<void(const QSize&, const Painting&)> instance([](const QSize& size, const Painting& paint) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            RaisePrinterError(QStringLiteral("no printer is set up."));
        QPrinter printer(defaultPrinter, QPrinter::ScreenResolution);
        Draw(size, paint, printer);
    });
    return instance;
}
