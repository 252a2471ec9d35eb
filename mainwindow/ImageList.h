#pragma once

#include <QHash>
#include <QIcon>

// Numbered pictures, as the main window's command list and menus refer to them.
class ImageList {
public:
    void Add(qint32 number, const QIcon& picture);
    // Raises when there is no picture of that number.
    QIcon Picture(qint32 number) const;

private:
    QHash<qint32, QIcon> m_pictures;
};
