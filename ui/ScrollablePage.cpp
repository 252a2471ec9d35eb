#include "ScrollablePage.h"

#include <QApplication>

ScrollablePage::ScrollablePage(QWidget* parent) : QWidget(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void ScrollablePage::setWndMessageReader(IWndMessageReader* reader)
{
    m_publisher.AddReader(reader);
}

void ScrollablePage::ScrollIntoViewOnFocus(QWidget* field)
{
    m_scrollingFields.emplace_back(field);
}

void ScrollablePage::FocusChanged(QWidget* focused)
{
    // Only a move to another control of the page's window scrolls: coming back from another window
    // or a popup gives the focus back to the control that had it, and the page stays where the user
    // left it. A control given the focus while the window was away is still brought into view.
    if (!focused || focused->window() != window() || focused == m_lastFocused)
        return;
    m_lastFocused = focused;
    for (const QPointer<QWidget>& field : m_scrollingFields) {
        if (field && (field == focused || field->isAncestorOf(focused))) {
            emit OnScrollToTop(field->mapTo(this, QPoint(0, 0)).y());
            return;
        }
    }
}
