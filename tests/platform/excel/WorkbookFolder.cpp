#include "WorkbookFolder.h"

#include "Application.h"
#include "TempFolder.h"

#include <QDir>
#include <stdexcept>

WorkbookFolder::WorkbookFolder()
    : m_temporaryFolder(m_folder.path()),
      m_temporaryFolderSeam(TempFolder::seam(), [this] { return m_temporaryFolder; })
{
}

QStringList WorkbookFolder::files() const
{
    return QDir(m_folder.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
}

void WorkbookFolder::makeUnwritable()
{
    m_temporaryFolder = QDir(m_folder.path()).filePath(QStringLiteral("missing"));
}

WorkbookReadBack WorkbookFolder::show(excel::Application& excel) const
{
    const qsizetype openedBefore = opened().size();
    excel.setVisible(true);
    if (opened().size() != openedBefore + 1)
        throw std::runtime_error("making the application visible did not open one workbook");
    return WorkbookReadBack(opened().last());
}
