/*
 * Finds a class's library through the registry file in the program's folder. `registeredFile`
 * scans its "{id}=file" lines for the first that names the class. `LibraryPath` resolves that file
 * against the folder, following links, and raises unless it exists and lies inside the folder.
 */
#include "ComponentRegistry.h"

#include "ComponentError.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace com {

QString ComponentRegistry::LibraryPath(const QUuid& classId)
{
    const QDir folder(ProgramFolder::Path());
    const QString registered = folder.absoluteFilePath(registeredFile(classId));
    // canonicalFilePath resolves links and ".." parts and returns an empty string when the file
    // does not exist.
    const QString library = QFileInfo(registered).canonicalFilePath();
    if (library.isEmpty())
        raiseCreationError(QStringLiteral("The component library %1 is missing").arg(registered));
    const QString canonicalFolder = QFileInfo(folder.path()).canonicalFilePath();
    // The appended slash keeps a sibling folder such as "/opt/app-old" from passing as a location
    // inside "/opt/app".
    if (!library.startsWith(canonicalFolder + QLatin1Char('/')))
        raiseCreationError(QStringLiteral("The component library %1 is outside the program's folder").arg(library));
    return library;
}

QString ComponentRegistry::registeredFile(const QUuid& classId)
{
    QFile file(ProgramFolder::Path() + QLatin1Char('/') + QLatin1String(FileName));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype separator = line.indexOf(QLatin1Char('='));
            // Lines without '=' or starting with it are skipped, and the first line that names the
            // class wins.
            if (separator > 0 && QUuid(line.left(separator).trimmed()) == classId)
                return line.mid(separator + 1).trimmed();
        }
    }
    // A registry file that cannot be opened gives the same error as a class it does not list.
    raiseCreationError(QStringLiteral("The class %1 is not registered").arg(classId.toString()));
}

}
