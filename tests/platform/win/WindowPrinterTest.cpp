#include "AppError.h"
#include "PdfPrinter.h"
#include "WindowPrinter.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window of two labels, one above the other, the lower one outside the printed area.
struct TwoLabels {
    TwoLabels()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(upper);
        layout->addWidget(lower);
        window.resize(240, 120);
        window.show();
    }
    QRect upperHalf() const { return QRect(0, 0, window.width(), lower->y()); }

    QWidget window;
    QLabel* upper = new QLabel(QStringLiteral("Printed Part"));
    QLabel* lower = new QLabel(QStringLiteral("Button Row"));
};

}

TEST(WindowPrinter, TheAreaOfTheWindowPrintsAsOnePageWithItsTexts)
{
    const PdfPrinter printer;
    TwoLabels labels;
    WindowPrinter::Print(labels.window, labels.upperHalf());
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_EQ(PdfPrinter::Pages(printer.files().front()), 1);
    const QString text = PdfPrinter::Text(printer.files().front());
    EXPECT_TRUE(text.contains(QLatin1String("Printed Part"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Button Row"))) << text.toStdString();
}

TEST(WindowPrinter, AFileThatCannotBeWrittenRaisesThePrinterError)
{
    TwoLabels labels;
    const QTemporaryDir folder;
    try {
        WindowPrinter::PrintToPdf(labels.window, labels.upperHalf(), folder.filePath(QStringLiteral("missing/card.pdf")));
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), WindowPrinter::PrinterError);
        EXPECT_FALSE(error.description().isEmpty());
    }
}
