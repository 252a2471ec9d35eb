#include "ButtonEnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

bool ButtonEnterKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    // A key held down presses a button once, as Space does: its repeats would otherwise answer
    // the question that the first press brought ("Are you sure?") unread.
    if (key->isAutoRepeat())
        return true;
    // A button that may be the default presses itself on Enter.
    if (button->autoDefault() || button->isDefault())
        return false;
    button->click();
    return true;
}
