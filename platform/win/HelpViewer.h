#pragma once

#include "Seam.h"

#include <QString>

class QWidget;

// The program's help: the page of a help context number, from the folder of help pages, shown in
// a help window that the asking window owns.
class HelpViewer {
public:
    struct Request {
        QString folder;
        qint32 context;
        QWidget* owner;
    };

    static void ShowTopic(const QString& folder, qint32 context, QWidget* owner);
    static Seam<void(const Request&)>& seam();
};
