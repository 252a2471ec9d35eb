/*
 * Asks for a file to open through a seam whose default shows Qt's file-open dialog.
 */
#include "FileDialog.h"

#include <QFileDialog>

QString FileDialog::GetOpenFileName(QWidget* owner, const QString& title, const QString& filter,
                                    const QString& folder)
{
    return seam()(Request{owner, title, filter, folder});
}

Seam<QString(const FileDialog::Request&)>& FileDialog::seam()
{
    static Seam<QString(const Request&)> instance([](const Request& request) {
        // QFileDialog takes the folder before the filter, the reverse of Request's order.
        return QFileDialog::getOpenFileName(request.owner, request.title, request.folder, request.filter);
    });
    return instance;
}
