/*
 * Tracks a left-button drag of the bar. A press records where on the bar it was grabbed and where
 * the bar stood, moves follow the pointer, and the release places the bar and emits `Moved` only
 * when its left edge changed. A negative grab offset means no drag is under way.
 */
#include "SplitterCtrl.h"

#include <QMouseEvent>
#include <algorithm>

SplitterCtrl::SplitterCtrl(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
}

void SplitterCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The grab offset is the pointer's x within the bar, so the bar keeps its place under the
    // pointer while dragged.
    m_grabOffset = event->position().toPoint().x();
    m_leftAtPress = x();
}

void SplitterCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a left-button press in progress, such as hovering or a drag with another
    // button, are ignored.
    if (m_grabOffset < 0)
        return;
    move(leftFor(mapToParent(event->position().toPoint())), y());
}

void SplitterCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_grabOffset < 0)
        return;
    move(leftFor(mapToParent(event->position().toPoint())), y());
    m_grabOffset = -1;
    if (x() != m_leftAtPress)
        emit Moved(x());
}

int SplitterCtrl::leftFor(const QPoint& parentPoint) const
{
    // With a parent 500 wide and a bar 6 wide, the upper bound is 494; a pointer at 300 grabbed at
    // offset 2 gives 298, and a pointer at 600 gives 494. With no parent, the pointer's own x is
    // the bound.
    const int widest = parentWidget() ? parentWidget()->width() - width() : parentPoint.x();
    return std::clamp(parentPoint.x() - m_grabOffset, 0, std::max(0, widest));
}
