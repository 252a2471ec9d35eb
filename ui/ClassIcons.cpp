#include "ClassIcons.h"

#include <QPixmap>
#include <QStyle>
#include <QWidget>
#include <array>

namespace {

// The values of a class's Image.
constexpr qint32 Running = 1;
constexpr qint32 NotStarted = 2;

QIcon Mirrored(const QIcon& icon)
{
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes = {QSize(16, 16), QSize(32, 32)};
    QIcon mirrored;
    for (const QSize& size : sizes)
        mirrored.addPixmap(QPixmap::fromImage(icon.pixmap(size).toImage().mirrored(true, false)));
    return mirrored;
}

// The pictures of one style, made once and kept by the style as its child, so that they go with
// the style they were made from. An icon made anew for every row painted is a new key to Qt's
// pixmap cache each time, so every move through a list would fill that cache with copies of the
// same few pictures.
class StateIcons : public QObject {
public:
    explicit StateIcons(QStyle* style) : QObject(style)
    {
        setObjectName(Name);
        const QIcon running = style->standardIcon(QStyle::SP_MediaPlay);
        m_icons = {running, Mirrored(running), style->standardIcon(QStyle::SP_MediaPause),
                   style->standardIcon(QStyle::SP_MediaStop)};
    }

    static const StateIcons& Of(const QStyle* style)
    {
        if (const QObject* made = style->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
            return *static_cast<const StateIcons*>(made);
        return *new StateIcons(const_cast<QStyle*>(style));
    }

    const QIcon& Icon(qint32 image, bool rightToLeft) const
    {
        switch (image) {
        case Running:
            return m_icons[rightToLeft ? 1 : 0];
        case NotStarted:
            return m_icons[2];
        default:
            return m_icons[3];
        }
    }

private:
    static constexpr QLatin1String Name{"classStateIcons"};

    std::array<QIcon, 4> m_icons;
};

}

namespace ClassIcons {

QIcon StateIcon(const QWidget* list, qint32 image)
{
    return StateIcons::Of(list->style()).Icon(image, list->isRightToLeft());
}

}
