#include "ButtonEnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

bool ButtonEnterKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    // A button that may be the default presses itself on Enter.
    if (!button || !button->hasFocus() || button->autoDefault() || button->isDefault())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    button->click();
    return true;
}
