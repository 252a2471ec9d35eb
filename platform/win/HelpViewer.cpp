/*
 * Shows a help topic through a seam whose default opens it in HelpWindow.
 */
#include "HelpViewer.h"

#include "HelpWindow.h"

void HelpViewer::ShowTopic(const QString& folder, qint32 context, QWidget* owner)
{
    seam()(Request{folder, context, owner});
}

Seam<void(const HelpViewer::Request&)>& HelpViewer::seam()
{
    static Seam<void(const Request&)> instance(
        [](const Request& request) { HelpWindow::Show(request.folder, request.context, request.owner); });
    return instance;
}
