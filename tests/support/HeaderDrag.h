#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>

// A list's column resized as a user does it: the end of its header section (the right end, the
// left one right to left) dragged with the mouse by `pixels`, a negative number narrowing it.
inline void ResizeColumnByHand(QTreeView* list, int column, int pixels)
{
    QHeaderView* header = list->header();
    QWidget* surface = header->viewport();
    const bool rightToLeft = header->isRightToLeft();
    const int start = header->sectionViewportPosition(column);
    const QPoint edge(rightToLeft ? start + 1 : start + header->sectionSize(column) - 2, header->height() / 2);
    const QPoint to = edge + QPoint(rightToLeft ? -pixels : pixels, 0);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, edge);
    QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
}
