#pragma once

#include "FileDialog.h"
#include "ScopedSeam.h"

#include <QString>
#include <QStringList>

// Answers every file dialog with `chosenFile` (none when empty) and keeps each dialog's title.
struct FileDialogRecorder {
    QStringList titles;
    QString chosenFile;
    ScopedSeam<QString(const FileDialog::Request&)> seam{FileDialog::seam(), [this](const FileDialog::Request& request) {
                                                             titles << request.title;
                                                             return chosenFile;
                                                         }};
};
