#include "PdfPrinter.h"

#include "AppError.h"
#include "WindowPrinter.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}

PdfPrinter::PdfPrinter()
    : m_seam(WindowPrinter::seam(), [this](const QSize& size, const WindowPrinter::Painting& paint) { print(size, paint); })
{
}

QString PdfPrinter::Text(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

int PdfPrinter::Pages(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void PdfPrinter::print(const QSize& size, const WindowPrinter::Painting& paint)
{
    if (!m_failure.isEmpty())
        throw AppError(WindowPrinter::PrinterError, QStringLiteral("Printer"), m_failure);
    const QString path = m_folder.filePath(QStringLiteral("print%1.pdf").arg(m_files.size() + 1));
    WindowPrinter::PrintToPdf(size, paint, path);
    m_files << path;
}
