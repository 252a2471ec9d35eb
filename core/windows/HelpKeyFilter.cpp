/*
 * Answers F1 by opening the help file at the context number of the focused control, looked up
 * through its parent widgets.
 */
#include "HelpKeyFilter.h"

#include "HelpViewer.h"
#include "ModuleStart.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

qint32 HelpContext(QWidget* control)
{
    // Walks up from the control. The first positive number wins. A window ends the walk with its
    // own number, which is 0 when it has none, so an owner window's context is never used.
    for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
        const qint32 context = widget->property("HelpContextID").toInt();
        if (context > 0 || widget->isWindow())
            return context;
    }
    return 0;
}

}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Any other event passes on untouched; returning true keeps F1 from reaching the control
    // itself.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    HelpViewer::ShowTopic(ModuleStart::HelpFile, HelpContext(control), control->window());
    return true;
}
