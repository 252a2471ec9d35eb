#pragma once

#include "ScopedSeam.h"
#include "WindowPrinter.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Sends what the program prints to PDF files in a temporary folder, one file per print, or makes
// every print fail with the printer error; reads the files back with poppler's tools.
class PdfPrinter {
public:
    PdfPrinter();

    // From now on each print raises the printer error with the description instead.
    void failWith(const QString& description) { m_failure = description; }
    void succeed() { m_failure.clear(); }
    // The PDF files printed, in order.
    const QStringList& files() const { return m_files; }

    // The text of the PDF file, as pdftotext extracts it; empty when it cannot be read.
    static QString Text(const QString& pdf);
    // The number of pages of the PDF file; 0 when it cannot be read.
    static int Pages(const QString& pdf);

private:
    void print(const QSize& size, const WindowPrinter::Painting& paint);

    QTemporaryDir m_folder;
    QStringList m_files;
    QString m_failure;
    ScopedSeam<void(const QSize&, const WindowPrinter::Painting&)> m_seam;
};
