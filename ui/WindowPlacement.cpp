#include "WindowPlacement.h"

#include "ModuleStart.h"
#include "Win32API.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr qint32 MinimisedCorner = -2000;

enum Settings::Placement Item(enum Settings::Placement topItem, int offset)
{
    return static_cast<enum Settings::Placement>(topItem + offset);
}

qint32 Half(qint32 value)
{
    return static_cast<qint32>(std::nearbyint(value / 2.0));
}

// The frame round a window: its own once the window system has drawn it, else the one drawn round
// the owner, a window of the same program on the same screen, which is the best guess before the
// window is shown.
QMargins FrameOf(const QWidget* window, const QWidget* owner)
{
    const auto margins = [](const QWidget* framed) {
        const QRect outer = framed->frameGeometry();
        const QRect inside = framed->geometry();
        return QMargins(inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
                        outer.bottom() - inside.bottom());
    };
    const QMargins own = margins(window);
    return own.isNull() && !window->isVisible() ? margins(owner) : own;
}

}

namespace WindowPlacement {

void Save(const QWidget* window, enum Settings::Placement topItem)
{
    // The outer corner and the inside size: what a move and a resize take back at the next start.
    // A frame's size is known only once the window system has framed the window, which comes
    // after it is shown, so an outer size put back at the start would grow by the frame each time.
    const QPoint corner = window->pos();
    const QSize inside = window->size();
    const std::array<qint32, 4> values = window->isMinimized()
        ? std::array<qint32, 4>{MinimisedCorner, MinimisedCorner, 1, 1}
        : std::array<qint32, 4>{corner.y(), corner.x(), inside.height(), inside.width()};
    for (int offset = 0; offset < 4; ++offset)
        Settings::instance().setPlacement(Item(topItem, offset), values[offset]);
}

void Restore(QWidget* window, enum Settings::Placement topItem)
{
    const Settings& settings = Settings::instance();
    const qint32 top = settings.Placement(topItem);
    const qint32 left = settings.Placement(Item(topItem, 1));
    const qint32 height = settings.Placement(Item(topItem, 2));
    const qint32 width = settings.Placement(Item(topItem, 3));
    if (!Win32API::IsRectOnScreen(top, left, width, height)) {
        CentreOnScreen(window);
        return;
    }
    // Placed before it is shown, so that it appears where it was, its frame's corner at the
    // stored corner once the window system has framed it.
    window->resize(width, height);
    window->move(left, top);
    window->show();
}

void CentreOnScreen(QWidget* window)
{
    Win32API::CenterWindowAt(window, Half(ModuleStart::ScreenWidth), Half(ModuleStart::ScreenHeight));
}

void CentreOnOwner(QWidget* window, const QWidget* owner)
{
    if (!owner)
        return;
    const QRect area = owner->frameGeometry();
    const QSize outer = window->size().grownBy(FrameOf(window, owner));
    // The owner's right and bottom edges lie one pixel past its last column and row.
    const auto centre = [](int first, int last, int size) {
        return static_cast<int>(std::nearbyint((first + last + 1) / 2.0) - std::nearbyint(size / 2.0));
    };
    const QPoint centred(centre(area.left(), area.right(), outer.width()),
                         centre(area.top(), area.bottom(), outer.height()));
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = owner->screen();
    // The move places the frame's corner, once the window system has framed the window.
    window->move(KeptOn(QRect(centred, outer), screen->availableGeometry()));
}

QPoint KeptOn(const QRect& outer, const QRect& area)
{
    // Moved back from the far edges first, so that a window larger than the area ends at its near
    // edges.
    const int left = std::max(std::min(outer.left(), area.left() + area.width() - outer.width()), area.left());
    const int top = std::max(std::min(outer.top(), area.top() + area.height() - outer.height()), area.top());
    return QPoint(left, top);
}

}
