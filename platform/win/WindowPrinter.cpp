#include "WindowPrinter.h"

#include "AppError.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace {

const QString Source = QStringLiteral("Printer");

[[noreturn]] void RaisePrinterError(const QString& description)
{
    throw AppError(WindowPrinter::PrinterError, Source, description);
}

// At the screen's resolution the window prints at its own size, and rendering it makes no huge
// bitmap.
void Draw(QWidget& window, const QRect& area, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        RaisePrinterError(QStringLiteral("the printer refused the job."));
    window.render(&painter, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end())
        RaisePrinterError(QStringLiteral("the printer refused the job."));
}

}

void WindowPrinter::Print(QWidget& window, const QRect& area)
{
    seam()(window, area);
}

void WindowPrinter::PrintToPdf(QWidget& window, const QRect& area, const QString& path)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Draw(window, area, printer);
}

Seam<void(QWidget&, const QRect&)>& WindowPrinter::seam()
{
    static Seam<void(QWidget&, const QRect&)> instance([](QWidget& window, const QRect& area) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            RaisePrinterError(QStringLiteral("no printer is set up."));
        QPrinter printer(defaultPrinter, QPrinter::ScreenResolution);
        Draw(window, area, printer);
    });
    return instance;
}
