#pragma once

#include "ScopedSeam.h"
#include "WindowPrinter.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QDialog;
class QPrinter;
class QWidget;

// Answers the print dialog as a user who chooses to print to a PDF file: one new file in a
// temporary folder for each print. It can also cancel the dialog, or choose a file in a folder
// that does not exist, so that the print fails. Reads the files back with poppler's tools.
class PdfPrinter {
public:
    PdfPrinter();

    // From now on the dialog is cancelled.
    void cancel() { m_answer = Answer::Cancel; }
    // From now on the chosen file cannot be written.
    void failWriting() { m_answer = Answer::Unwritable; }
    void succeed() { m_answer = Answer::Print; }
    // From now on the program's own print dialog is shown, through the modal-dialog seam.
    void useRealDialog() { WindowPrinter::seam().restore(); }
    // Drives the program's print dialog as a user who chooses its PDF entry and types the path.
    static void ChoosePdfFile(QDialog* dialog, const QString& path);
    // How often the print dialog was shown.
    int dialogs() const { return m_dialogs; }
    // The PDF files printed, in order.
    QStringList files() const;

    // The text of the PDF file, as pdftotext extracts it; empty when it cannot be read.
    static QString Text(const QString& pdf);
    // The number of pages of the PDF file; 0 when it cannot be read.
    static int Pages(const QString& pdf);

private:
    enum class Answer { Print, Cancel, Unwritable };

    bool choose(QPrinter& printer);

    QTemporaryDir m_folder;
    QStringList m_chosen;
    Answer m_answer = Answer::Print;
    int m_dialogs = 0;
    ScopedSeam<bool(QPrinter&, QWidget*)> m_seam;
};
