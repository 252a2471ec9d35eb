/*
 * Keeps one process-wide slot holding a list and the filter in front of it; installing on a new
 * list first takes the filter off the previous one.
 */
#include "ModuleForLV.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

namespace {

class DragFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true eats the move, while presses and releases still pass, so a click still
        // selects.
        return event->type() == QEvent::MouseMove
               && static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton);
    }
};

// The one list that has the filter, and the filter.
struct Slot {
    QPointer<QWidget> list;
    std::unique_ptr<DragFilter> filter;
};

Slot& slot()
{
    // One slot for the whole program, made on first use.
    static Slot installed;
    return installed;
}

// A scrolling list takes its mouse events in its viewport.
QWidget* MouseTarget(QWidget* list)
{
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(list);
    return scrolling ? scrolling->viewport() : list;
}

}

namespace ModuleForLV {

void SubclassListView(QWidget* list)
{
    UnsubclassListView();
    Slot& installed = slot();
    installed.list = list;
    installed.filter = std::make_unique<DragFilter>();
    MouseTarget(list)->installEventFilter(installed.filter.get());
}

void UnsubclassListView()
{
    Slot& installed = slot();
    // A list already destroyed reads as null, so nothing is removed and the filter is just
    // deleted.
    if (installed.list)
        MouseTarget(installed.list)->removeEventFilter(installed.filter.get());
    installed.list = nullptr;
    installed.filter.reset();
}

}
