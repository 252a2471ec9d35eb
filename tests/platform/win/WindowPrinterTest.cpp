#include "AppError.h"
#include "PdfPrinter.h"
#include "WindowPrinter.h"

#include <QPainter>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void OneLine(QPainter& painter)
{
    painter.drawText(10, 20, QStringLiteral("Printed Part"));
}

}

TEST(WindowPrinter, TheDrawingPrintsOnOnePageWithItsTextsAsTexts)
{
    const PdfPrinter printer;
    WindowPrinter::Print(QSize(200, 50), OneLine);
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_EQ(PdfPrinter::Pages(printer.files().front()), 1);
    const QString text = PdfPrinter::Text(printer.files().front());
    EXPECT_TRUE(text.contains(QLatin1String("Printed Part"))) << text.toStdString();
}

TEST(WindowPrinter, AFileThatCannotBeWrittenRaisesThePrinterError)
{
    const QTemporaryDir folder;
    try {
        WindowPrinter::PrintToPdf(QSize(200, 50), OneLine, folder.filePath(QStringLiteral("missing/card.pdf")));
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), WindowPrinter::PrinterError);
        EXPECT_FALSE(error.description().isEmpty());
    }
}
