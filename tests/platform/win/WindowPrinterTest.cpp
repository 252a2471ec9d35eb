/*
 * Tests that WindowPrinter::Print shows one print dialog per call, draws the callback into a page
 * of the given size and reports whether anything was printed. A PdfPrinter made first turns each
 * dialog into a recorded PDF file. It can also be told to cancel or fail the write, or to let the
 * real dialog run. The recorded files are read back for page count and extractable text.
 */
#include "AppError.h"
#include "ModalDialog.h"
#include "PdfPrinter.h"
#include "ScopedSeam.h"
#include "WindowPrinter.h"

#include <QDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text starts at (10, 20), inside the 200 by 50 size the tests pass, so one page holds it.
void OneLine(QPainter& painter)
{
    painter.drawText(10, 20, QStringLiteral("Printed Part"));
}

}

TEST(WindowPrinter, TheDrawingPrintsWhereTheDialogSaysOnOnePageWithItsTextsAsTexts)
{
    PdfPrinter printer;
    EXPECT_TRUE(WindowPrinter::Print(nullptr, QSize(200, 50), OneLine));
    EXPECT_EQ(printer.dialogs(), 1);
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_EQ(PdfPrinter::Pages(printer.files().front()), 1);
    const QString text = PdfPrinter::Text(printer.files().front());
    EXPECT_TRUE(text.contains(QLatin1String("Printed Part"))) << text.toStdString();

    // The cancelled dialog is still counted but writes nothing, so Print returns false and the
    // file list stays at one.
    printer.cancel();
    EXPECT_FALSE(WindowPrinter::Print(nullptr, QSize(200, 50), OneLine));
    EXPECT_EQ(printer.dialogs(), 2);
    EXPECT_EQ(printer.files().size(), 1);
}

TEST(WindowPrinter, AFileThatCannotBeWrittenRaisesThePrinterErrorNamingIt)
{
    PdfPrinter printer;
    // A failed write surfaces as an exception, not a false return, and its message quotes the
    // target path.
    printer.failWriting();
    try {
        WindowPrinter::Print(nullptr, QSize(200, 50), OneLine);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), WindowPrinter::PrinterError);
        EXPECT_TRUE(error.description().startsWith("the file '")) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains("/missing/print1.pdf' cannot be written."))
            << error.description().toStdString();
    }
    EXPECT_TRUE(printer.files().isEmpty());
}

TEST(WindowPrinter, ThePrintDialogOffersAPdfFileThatTheDrawingPrintsInto)
{
    PdfPrinter printer;
    printer.useRealDialog();
    const QTemporaryDir folder;
    QWidget owner;
    const struct {
        const char* what;
        bool choose;
    } cases[] = {{"a PDF file chosen", true}, {"the dialog cancelled", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QString("%1.pdf").arg(c.what));
        QStringList shown;
        // While this object lives, the seam replaces the modal run of every dialog. It records the
        // dialog's class and returns the result the dialog ends with, so Print sees either a
        // chosen PDF target or a rejection.
        const ScopedSeam<int(QDialog*)> dialogs(ModalDialog::seam(), [&](QDialog* dialog) {
            shown << dialog->metaObject()->className();
            if (c.choose)
                PdfPrinter::ChoosePdfFile(dialog, path);
            else
                dialog->reject();
            return dialog->result();
        });
        EXPECT_EQ(WindowPrinter::Print(&owner, QSize(200, 50), OneLine), c.choose);
        EXPECT_EQ(shown, QStringList{"QPrintDialog"});
        EXPECT_EQ(QFileInfo::exists(path), c.choose);
        if (c.choose) {
            EXPECT_EQ(PdfPrinter::Pages(path), 1);
            EXPECT_TRUE(PdfPrinter::Text(path).contains("Printed Part"));
        }
    }
}
