#include "AppError.h"
#include "PdfPrinter.h"
#include "WindowPrinter.h"

#include <QPainter>
#include <QSize>
#include <gtest/gtest.h>

namespace {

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

    printer.cancel();
    EXPECT_FALSE(WindowPrinter::Print(nullptr, QSize(200, 50), OneLine));
    EXPECT_EQ(printer.dialogs(), 2);
    EXPECT_EQ(printer.files().size(), 1);
}

TEST(WindowPrinter, AFileThatCannotBeWrittenRaisesThePrinterErrorNamingIt)
{
    PdfPrinter printer;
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
