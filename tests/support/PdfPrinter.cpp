/*
 * Stands in for the print dialog through WindowPrinter's seam. Each time the program would ask,
 * choose counts the dialog and, unless told to cancel, points the printer at a new numbered PDF.
 * That PDF goes in the temporary folder, or in a subfolder that is never made. files keeps only
 * the chosen paths that exist. Text and Pages read a file back through pdftotext and pdfinfo.
 */
#include "PdfPrinter.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Gives the program's standard output, or an empty string when it fails to start, runs over 30
// seconds, crashes or exits with a nonzero code.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}

// The replacement ignores the parent widget it is given and answers by choose alone.
PdfPrinter::PdfPrinter() : m_seam(WindowPrinter::seam(), [this](QPrinter& printer, QWidget*) { return choose(printer); })
{
}

QStringList PdfPrinter::files() const
{
    QStringList printed;
    for (const QString& path : m_chosen) {
        if (QFileInfo::exists(path))
            printed << path;
    }
    return printed;
}

QString PdfPrinter::Text(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// Takes N from pdfinfo's line "Pages: N", so "Pages:   3" gives 3; with no such line, or no
// output, the result is 0.
int PdfPrinter::Pages(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// What the dialog does when the user picks its PDF entry and a file name.
bool PdfPrinter::choose(QPrinter& printer)
{
    // Counted before the answer is looked at, so a cancelled dialog still uses up a number:
    // cancelling and then printing makes print2.pdf.
    ++m_dialogs;
    if (m_answer == Answer::Cancel)
        return false;
    const QString name = QStringLiteral("print%1.pdf").arg(m_dialogs);
    // The missing subfolder is never created, so writing the file there fails.
    const QString path = m_answer == Answer::Unwritable ? m_folder.filePath(QStringLiteral("missing/") + name)
                                                        : m_folder.filePath(name);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Kept even when it cannot be written; files later drops every path that never came into
    // being.
    m_chosen << path;
    return true;
}

void PdfPrinter::ChoosePdfFile(QDialog* dialog, const QString& path)
{
    dialog->show();
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    // An ASSERT that fails returns from this function at once and leaves the dialog open as it is.
    ASSERT_NE(printers, nullptr);
    const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    ASSERT_GE(pdf, 0) << "the dialog offers no PDF file";
    printers->setCurrentIndex(pdf);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isEnabled());
    name->clear();
    QTest::keyClicks(name, path);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // Clicks every button whose role is AcceptRole.
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            QTest::mouseClick(button, Qt::LeftButton);
    }
}
