#include "FileDialog.h"

QString FileDialog::GetOpenFileName(QObject* owner, const QString& title, const QString& filter,
                                    const QString& folder)
{
    return seam()(Request{owner, title, filter, folder});
}

Seam<QString(const FileDialog::Request&)>& FileDialog::seam()
{
    static Seam<QString(const Request&)> instance([](const Request&) { return QString(); });
    return instance;
}
