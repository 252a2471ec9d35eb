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
    if (!focused)
        return;
    for (const QPointer<QWidget>& field : m_scrollingFields) {
        if (field && (field == focused || field->isAncestorOf(focused))) {
            emit OnScrollToTop(field->mapTo(this, QPoint(0, 0)).y());
            return;
        }
    }
}
