/*
 * Builds the icons of the program's windows, either loaded from the built-in theme pictures at 24
 * and 48 pixels or painted in code. Drawn runs a painting routine written for a 48 by 48 frame
 * once per size in Sizes, scaling the painter so the same coordinates fill each pixmap, and
 * gathers the pixmaps into one icon. WithAddBadge, Square and BirthdayCake each hand Drawn a
 * lambda, while Named and Program only read resource files.
 */
#include "ProgramIcons.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <array>
#include <functional>

namespace {

// The sizes the theme icons are built in; Qt scales them for any other size.
constexpr std::array<int, 2> Sizes = {24, 48};

// An icon drawn by the painter in a 48 by 48 frame, at each size.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (const int size : Sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // At 24 pixels the scale is 24 / 48.0 = 0.5, so a point drawn at (48, 48) lands on the
        // pixmap's far corner (24, 24).
        painter.scale(size / 48.0, size / 48.0);
        draw(painter);
        // The painter has to let go of the pixmap before it is added, so the icon receives the
        // finished picture.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The disc spans 25 to 46 on both axes, centred at 35.5 in the lower right corner, and the plus
// reaches 6 either side of that centre; the gradient centre at 33 puts the lightest green up and
// left of the disc's middle.
void DrawAddBadge(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x2e, 0x6b, 0x1f), 1.5));
    QRadialGradient fill(QPointF(33, 33), 14);
    fill.setColorAt(0, QColor(0x8a, 0xe2, 0x34));
    fill.setColorAt(1, QColor(0x4e, 0x9a, 0x06));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(25, 25, 21, 21));
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(35.5, 29.5), QPointF(35.5, 41.5));
    painter.drawLine(QPointF(29.5, 35.5), QPointF(41.5, 35.5));
}

// Each part is painted over the one before: the glow first, then plate, sponge, icing and candles,
// so the glow stays behind the cake.
void DrawCake(QPainter& painter, bool candlesLit)
{
    const QColor outline(0x5c, 0x35, 0x66);
    if (candlesLit) {
        QRadialGradient glow(QPointF(24, 12), 24);
        glow.setColorAt(0, QColor(255, 230, 120, 200));
        glow.setColorAt(1, QColor(255, 230, 120, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(24, 12), 24, 16);
    }
    painter.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1));
    painter.setBrush(QColor(0xee, 0xee, 0xec));
    painter.drawEllipse(QRectF(3, 39, 42, 7));

    QLinearGradient sponge(0, 24, 0, 42);
    sponge.setColorAt(0, QColor(0xe9, 0xb9, 0x6e));
    sponge.setColorAt(1, QColor(0xc1, 0x7d, 0x11));
    painter.setPen(QPen(outline, 1.2));
    painter.setBrush(sponge);
    painter.drawRoundedRect(QRectF(8, 24, 32, 18), 3, 3);

    QPainterPath icing;
    icing.moveTo(8, 27);
    icing.lineTo(8, 25);
    icing.quadTo(8, 22, 11, 22);
    icing.lineTo(37, 22);
    icing.quadTo(40, 22, 40, 25);
    icing.lineTo(40, 28);
    // x takes 40, 32, 24 and 16, giving four scallops 8 wide, each two curves dipping towards y 33
    // and 31, ending at x 8 where closeSubpath joins back to (8, 27).
    for (int x = 40; x > 8; x -= 8) {
        icing.quadTo(x - 2, 33, x - 4, 28);
        icing.quadTo(x - 6, 31, x - 8, 28);
    }
    icing.closeSubpath();
    painter.setBrush(QColor(0xf5, 0xb8, 0xd0));
    painter.drawPath(icing);

    const std::array<QColor, 3> candleColours = {QColor(0x34, 0x65, 0xa4), QColor(0xcc, 0x00, 0x00),
                                                 QColor(0x4e, 0x9a, 0x06)};
    for (int index = 0; index < 3; ++index) {
        // Candles start at x 14, 23 and 32 and are 4 wide, so they stand between 14 and 36 on the
        // sponge, which spans 8 to 40.
        const double x = 14 + 9 * index;
        painter.setPen(QPen(outline, 1));
        painter.setBrush(candleColours[index]);
        painter.drawRect(QRectF(x, 11, 4, 11));
        painter.setPen(QPen(QColor(0x2e, 0x34, 0x36), 1.2));
        painter.drawLine(QPointF(x + 2, 11), QPointF(x + 2, 8.5));
        // Unlit candles keep their wicks; only the flame is skipped.
        if (!candlesLit)
            continue;
        QRadialGradient flame(QPointF(x + 2, 6), 4);
        flame.setColorAt(0, QColor(0xff, 0xff, 0xe0));
        flame.setColorAt(0.5, QColor(0xfc, 0xe9, 0x4f));
        flame.setColorAt(1, QColor(0xf5, 0x79, 0x00));
        painter.setPen(Qt::NoPen);
        painter.setBrush(flame);
        QPainterPath tongue;
        // The flame runs from its tip at y 0.5 down to 9.5, overlapping the wick's top at 8.5 so
        // it sits on the wick.
        tongue.moveTo(x + 2, 0.5);
        tongue.quadTo(x + 5.5, 6, x + 2, 9.5);
        tongue.quadTo(x - 1.5, 6, x + 2, 0.5);
        painter.drawPath(tongue);
    }
}

}

namespace ProgramIcons {

QIcon Named(const QString& name)
{
    QIcon icon;
    for (const int size : Sizes) {
        // For size 24 and the name x-office-address-book this is
        // ":/icons/24/x-office-address-book.png"; a size with no file is left out rather than
        // failing.
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

QIcon WithAddBadge(const QIcon& base)
{
    return Drawn([&base](QPainter& painter) {
        // The base picture is stretched to the full frame, and the badge is then painted over its
        // corner.
        painter.drawPixmap(QRect(0, 0, 48, 48), base.pixmap(48, 48));
        DrawAddBadge(painter);
    });
}

QIcon Square(const QIcon& base)
{
    return Drawn([&base](QPainter& painter) {
        const QPixmap picture = base.pixmap(48, 48);
        // A 40 by 20 picture scales to 48 by 24 and is drawn from (0, 12), centred on the square.
        const QSizeF size = picture.deviceIndependentSize().scaled(48, 48, Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(QPointF((48 - size.width()) / 2, (48 - size.height()) / 2), size), picture,
                           QRectF(picture.rect()));
    });
}

QIcon BirthdayCake(bool candlesLit)
{
    return Drawn([candlesLit](QPainter& painter) { DrawCake(painter, candlesLit); });
}

QIcon Program()
{
    return Named(QStringLiteral("x-office-address-book"));
}

}
