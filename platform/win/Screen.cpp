/*
 * Gives the primary screen's size through a seam.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

QSize Screen::Size()
{
    return seam()();
}

Seam<QSize()>& Screen::seam()
{
    static Seam<QSize()> instance([] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        // With no primary screen, the result is an empty QSize.
        return primary ? primary->size() : QSize();
    });
    return instance;
}
