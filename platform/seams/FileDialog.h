#pragma once

#include "Seam.h"

#include <QString>

class QObject;

// The file-open dialog: the chosen path, or an empty text when the user cancelled (and, until the
// window side installs the real dialog, always).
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
