#pragma once

#include "Seam.h"

#include <QString>

// The program's temporary files (workbooks handed to the desktop, files on their way elsewhere)
// hold personal data, so they never lie open in the shared temporary folder: each run keeps them
// in a folder of its own inside it that only this user can enter. The folder stays after the run,
// because a workbook may still be open in another program; the next start removes it.
class TempFolder {
public:
    // A run holds an exclusive lock (flock) on the file of this name in its folder while it lasts,
    // so that another start of the program never removes the folder of a run still going.
    static constexpr const char* RunLockName = ".run.lock";

    // This run's private folder, made on first use; empty when it cannot be made.
    static QString Path();
    // Removes the folders of this user's earlier runs that have ended, with everything in them.
    static void RemoveLeftovers();
    // The shared temporary folder in which the private folders are made.
    static Seam<QString()>& seam();
};
