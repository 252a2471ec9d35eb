#include "TabController.h"

namespace {

const QString TextBoxPrefix = QStringLiteral("txt");
const QString ButtonPrefix = QStringLiteral("btn");

}

void TabController::NextControlSetFocus(int keyCode, const QWidget* control) const
{
    if ((keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) || !m_container)
        return;
    // The tab order is the window's focus chain; the walk starts after the given control when it
    // belongs to the container, else at the container's first control, and ends at the container.
    const bool fromControl = control && m_container->isAncestorOf(control);
    const QWidget* start = fromControl ? control : m_container.data();
    for (QWidget* next = start->nextInFocusChain(); next != start && next != m_container;
         next = next->nextInFocusChain()) {
        // The parts of a compound control (the box inside a digits box) count as the control.
        if (fromControl && control->isAncestorOf(next))
            continue;
        if (m_container->isAncestorOf(next) && TakesPart(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (m_first)
        m_first->setFocus(Qt::TabFocusReason);
}

bool TabController::TakesPart(const QWidget* control)
{
    const QString name = control->objectName();
    return name.startsWith(TextBoxPrefix) || name.startsWith(ButtonPrefix);
}
