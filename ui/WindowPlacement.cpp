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
    const QRect outer = window->frameGeometry();
    const std::array<qint32, 4> values = window->isMinimized()
        ? std::array<qint32, 4>{MinimisedCorner, MinimisedCorner, 1, 1}
        : std::array<qint32, 4>{outer.top(), outer.left(), outer.height(), outer.width()};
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
    // Shown first, so that the frame the window system adds is known and the outer size kept.
    window->show();
    const QSize frame = window->frameGeometry().size() - window->size();
    window->resize(QSize(width, height) - frame);
    window->move(left, top);
}

void CentreOnScreen(QWidget* window)
{
    Win32API::CenterWindowAt(window, Half(ModuleStart::ScreenWidth), Half(ModuleStart::ScreenHeight));
}

}
