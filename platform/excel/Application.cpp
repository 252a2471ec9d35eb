#include "Application.h"

#include "AppError.h"
#include "ExcelError.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TempFolder.h"
#include "Workbook.h"
#include "Worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace excel {

namespace {

const QString Source = QStringLiteral("Application");
constexpr double PointsPerInch = 72;

QString fileTemplate(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("workbook-XXXXXX.xlsx"));
}

// The file goes into the run's private folder; QTemporaryFile makes its name unique and the file
// readable by its owner only.
QString reservePrivateFile()
{
    const QString folder = TempFolder::Path();
    QTemporaryFile file(fileTemplate(folder));
    file.setAutoRemove(false);
    if (folder.isEmpty() || !file.open())
        ExcelError::Raise(Source, QStringLiteral("Cannot create a workbook file in %1: %2")
                                      .arg(QDir::toNativeSeparators(folder.isEmpty() ? TempFolder::seam()() : folder),
                                           folder.isEmpty() ? QStringLiteral("no private folder can be made there")
                                                            : file.errorString()));
    return file.fileName();
}

// When the desktop answers only after the report has ended, there is no report left to raise to,
// so the user is told directly, as the program tells of errors.
void TellLater(const QString& message)
{
    MessageBox::Show(QStringLiteral("Error: ") + message, MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation,
                     QCoreApplication::applicationName());
}

}

bool Application::CanSaveWorkbooks()
{
    const QString folder = TempFolder::Path();
    QTemporaryFile probe(fileTemplate(folder));
    return !folder.isEmpty() && probe.open();
}

std::shared_ptr<Workbook> Application::ActiveWorkbook() const
{
    if (m_workbooks.Count() == 0)
        throw AppError(ExcelError::ObjectVariableNotSet, Source, QStringLiteral("There is no active workbook"));
    return m_workbooks.Item(m_workbooks.Count());
}

std::shared_ptr<Worksheet> Application::ActiveSheet() const
{
    return ActiveWorkbook()->Worksheets(1);
}

Range Application::Range(const excel::Range& cell1, const excel::Range& cell2) const
{
    return cell1.Worksheet().Range(cell1, cell2);
}

Range Application::Selection() const
{
    const std::shared_ptr<Worksheet> sheet = ActiveSheet();
    return excel::Range(sheet, sheet->selection());
}

Range Application::Columns(int column) const
{
    return ActiveSheet()->Columns(column);
}

double Application::InchesToPoints(double inches) const
{
    return inches * PointsPerInch;
}

void Application::setVisible(bool visible)
{
    for (int index = 1; visible && index <= m_workbooks.Count(); ++index) {
        const std::shared_ptr<Workbook> workbook = m_workbooks.Item(index);
        if (!workbook->FullName().isEmpty())
            continue;
        const QString path = reservePrivateFile();
        try {
            workbook->SaveAs(path);
        } catch (...) {
            QFile::remove(path);
            throw;
        }
        // The saved workbook stays where it is, so the user can still open it by hand.
        const QString notOpened =
            QStringLiteral("No program could open the workbook '%1'").arg(QDir::toNativeSeparators(path));
        if (!Shell::Open(path, [notOpened] { TellLater(notOpened); }))
            throw AppError(AppError::UserMessage, Source, notOpened);
    }
    m_visible = visible;
}

}
