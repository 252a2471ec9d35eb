/*
 * Reports panels taking a screen's edges for an object's life, then reports back the available
 * area remembered at construction.
 */
#include "ScreenPanels.h"

#include <QCoreApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace {

void report(QScreen* screen, const QRect& available)
{
    QWindowSystemInterface::handleScreenGeometryChange(screen, screen->geometry(), available);
    // Flushing and then sending posted events lets the change reach the screen and its windows
    // before the call returns.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
}

}

ScreenPanels::ScreenPanels(QScreen* screen, const QMargins& taken)
    : m_screen(screen), m_available(screen->availableGeometry())
{
    report(m_screen, m_screen->geometry().marginsRemoved(taken));
}

ScreenPanels::~ScreenPanels()
{
    report(m_screen, m_available);
}
