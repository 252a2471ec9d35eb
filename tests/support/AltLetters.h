#pragma once

#include <QStringList>

class QWidget;

// The underlined letters of a window as the keyboard reaches them. Alt and a letter act at once only
// where one shown control of the window takes the key the letter is typed on: with two, Qt moves the
// focus between them instead. On an Arabic keyboard Qt offers a shortcut both the Arabic letter and
// the Latin letter of the same key, so an Arabic letter and the Latin letter of its key are one key.
// An open menu takes its items' letters by themselves, without Alt.
namespace AltLetters {

// What keeps a letter of the shown window from acting at once, a line each naming the controls: two
// controls shown at once on one key (the window as it opens and with each page of its tabs in
// front), a letter of a control that the Arabic keyboard types only with Shift, and two items of one
// of the window's menus on one letter. Empty when every letter belongs to one control.
QStringList Clashes(QWidget* window);
// The names of the window's controls and menu items that carry a letter, in any state of the
// window, sorted: the same in every language of a window that offers the same letters.
QStringList Lettered(QWidget* window);

}
