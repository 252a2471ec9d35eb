#pragma once

#include "Seam.h"

#include <QString>

class QObject;

// The file-open dialog: the chosen path, or an empty text when the user cancelled. Until the window
// side installs the real dialog, asking for one raises an error naming it, as a message box does.
class FileDialog {
public:
    struct Request {
        QObject* owner;
        QString title;
        QString filter;
        QString folder;
    };

    static QString GetOpenFileName(QObject* owner, const QString& title, const QString& filter,
                                   const QString& folder = QString());
    static Seam<QString(const Request&)>& seam();
};
