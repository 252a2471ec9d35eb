#pragma once

#include <QPointer>
#include <QWidget>

// Moves the focus on Enter to the next text box or button of a window: the next control in the
// window's tab order whose name begins with "txt" or "btn".
class TabController {
public:
    void setContainer(QWidget* container) { m_container = container; }
    void setFirst(QWidget* first) { m_first = first; }
    void setLast(QWidget* last) { m_last = last; }

    // On Enter (Qt::Key_Return or Qt::Key_Enter), gives the focus to the next taking part after
    // the given control in the container's tab order, else to the first control when one is set.
    // The key itself is left alone, so it still reaches the control.
    void NextControlSetFocus(int keyCode, const QWidget* control) const;

private:
    static bool TakesPart(const QWidget* control);

    QPointer<QWidget> m_container;
    QPointer<QWidget> m_first;
    QPointer<QWidget> m_last;
};
