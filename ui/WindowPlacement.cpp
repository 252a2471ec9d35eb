#include "WindowPlacement.h"

#include "ModuleStart.h"
#include "Win32API.h"

#include <QWidget>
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

}
