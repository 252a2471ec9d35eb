#include "WindowPrinter.h"

#include "AppError.h"
#include "ModalDialog.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QWidget>

namespace {

const QString Source = QStringLiteral("Printer");

[[noreturn]] void RaisePrinterError(const QPrinter& printer)
{
    const QString description =
        printer.outputFormat() == QPrinter::PdfFormat
            ? QStringLiteral("the file '%1' cannot be written.").arg(QDir::toNativeSeparators(printer.outputFileName()))
            : QStringLiteral("the printer refused the job.");
    throw AppError(WindowPrinter::PrinterError, Source, description);
}

// At the screen's resolution a pixel of the window is a pixel on paper, so the window prints at
// the size it has on the screen.
void Draw(const QSize& size, const WindowPrinter::Painting& paint, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        RaisePrinterError(printer);
    painter.setClipRect(QRect(QPoint(), size));
    paint(painter);
    if (!painter.end())
        RaisePrinterError(printer);
}

bool AskInPrintDialog(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    // One page, so there is no range to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return ModalDialog::Exec(&dialog) == QDialog::Accepted;
}

}

bool WindowPrinter::Print(QWidget* owner, const QSize& size, const Painting& paint)
{
    QPrinter printer(QPrinter::ScreenResolution);
    // The job's name, which the dialog also proposes for a PDF file.
    if (owner)
        printer.setDocName(owner->windowTitle());
    if (!seam()(printer, owner))
        return false;
    Draw(size, paint, printer);
    return true;
}

Seam<bool(QPrinter&, QWidget*)>& WindowPrinter::seam()
{
    static Seam<bool(QPrinter&, QWidget*)> instance(AskInPrintDialog);
    return instance;
}
