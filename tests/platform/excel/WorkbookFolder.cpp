/*
 * Gives a test its own temporary folder for saved workbooks, points the program's temporary-folder
 * seam at it for the object's lifetime, and reads back the workbook the application opens when
 * shown.
 */
#include "WorkbookFolder.h"

#include "Application.h"
#include "TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <stdexcept>

// m_temporaryFolder is copied from m_folder, which relies on the declaration order; the seam reads
// the member through this on every call, so makeUnwritable affects later calls.
WorkbookFolder::WorkbookFolder()
    : m_temporaryFolder(m_folder.path()),
      m_temporaryFolderSeam(TempFolder::seam(), [this] { return m_temporaryFolder; })
{
}

QStringList WorkbookFolder::files() const
{
    QStringList names;
    QDirIterator found(m_folder.path(), {QStringLiteral("*.xlsx")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        names << QFileInfo(found.next()).fileName();
    names.sort();
    return names;
}

void WorkbookFolder::makeUnwritable()
{
    m_temporaryFolder = QDir(m_folder.path()).filePath(QStringLiteral("missing"));
}

WorkbookReadBack WorkbookFolder::show(excel::Application& excel) const
{
    // Throws unless making the application visible records exactly one new opening.
    const qsizetype openedBefore = opened().size();
    excel.setVisible(true);
    if (opened().size() != openedBefore + 1)
        throw std::runtime_error("making the application visible did not open one workbook");
    return WorkbookReadBack(opened().last());
}
