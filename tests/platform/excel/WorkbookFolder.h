#pragma once

#include "MessageBoxRecorder.h"
#include "ScopedSeam.h"
#include "WorkbookReadBack.h"

#include <QStringList>
#include <QTemporaryDir>

namespace excel {
class Application;
}

// A fresh temporary folder for the workbooks a test saves, and a record of the files opened.
class WorkbookFolder {
public:
    WorkbookFolder();

    QString path() const { return m_folder.path(); }
    // The .xlsx files in the folder and the private folders within it, by name.
    QStringList files() const;
    const QStringList& opened() const { return m_recorder.openedPages(); }
    // The message boxes shown while the folder is in use.
    QStringList prompts() const { return m_recorder.prompts(); }
    // Makes every later opening fail, as on a desktop with no program for workbooks.
    void failOpening() { m_recorder.failOpening(); }
    // Hands every later opening to the program's real opener, unrecorded.
    void useRealOpener() { m_recorder.useRealOpener(); }
    // Points the temporary folder at a folder that does not exist.
    void makeUnwritable();
    // Makes the application visible and reads back the file it opened last.
    WorkbookReadBack show(excel::Application& excel) const;

private:
    QTemporaryDir m_folder;
    QString m_temporaryFolder;
    ScopedSeam<QString()> m_temporaryFolderSeam;
    MessageBoxRecorder m_recorder;
};
