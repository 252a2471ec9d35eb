/*
 * Packs the dialog arguments into a Request and passes it to the seam; the default effect raises
 * an internal error naming the dialog's title, so only an installed or replaced function returns a
 * path.
 */
#include "FileDialog.h"

#include "AppError.h"

QString FileDialog::GetOpenFileName(QObject* owner, const QString& title, const QString& filter,
                                    const QString& folder)
{
    return seam()(Request{owner, title, filter, folder});
}

Seam<QString(const FileDialog::Request&)>& FileDialog::seam()
{
    static Seam<QString(const Request&)> instance([](const Request& request) -> QString {
        throw AppError(AppError::InternalError, QStringLiteral("FileDialog"),
                       QStringLiteral("The file dialog \"%1\" was asked for where no window can show it")
                           .arg(request.title));
    });
    return instance;
}
