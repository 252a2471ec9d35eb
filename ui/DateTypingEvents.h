#pragma once

#include <QEvent>
#include <QString>

class QKeyEvent;

// How the typing of a date part by part reads the keys and events of its box.
namespace DateTypingEvents {

// A single printable character that is no letter or digit: what the box shows between its parts.
bool IsSeparator(const QString& text);
// A key that only changes what the next ones mean or type: the Ctrl of Ctrl+Z is no command of its
// own, nor is a switch of the keyboard's layout or level, nor a dead key.
bool IsModifier(const QKeyEvent& key);
// Modifiers that make a key a command (Ctrl+S, Alt and a letter) rather than typing.
bool IsCommand(Qt::KeyboardModifiers modifiers);
// The events through which the user goes on with the box (and not those the box sends itself while
// its text is being changed).
bool IsUsersTurn(QEvent::Type type);
// The click that would have taken the focus from a box holding a date that does not exist: its
// press and release reach nothing, so that a Save under the pointer does not store the date the
// box still holds. From the press about to be delivered, or from the one being delivered now.
void SwallowClick(bool pressTaken);

}
