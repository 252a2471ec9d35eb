#pragma once

#include "Seam.h"

#include <QString>

class QWidget;

// The file-open dialog: the chosen path, or an empty text when the user cancelled.
class FileDialog {
public:
    struct Request {
        QWidget* owner;
        QString title;
        QString filter;
        QString folder;
    };

    static QString GetOpenFileName(QWidget* owner, const QString& title, const QString& filter,
                                   const QString& folder = QString());
    static Seam<QString(const Request&)>& seam();
};
