#pragma once

#include <QIcon>
#include <QString>

// The pictures of the program's windows: icons of the Adwaita theme, built into the program, and
// a few drawn here.
namespace ProgramIcons {

// The theme icon of that name; a null icon for a name not built in.
QIcon Named(const QString& name);
// The icon with a green plus in its lower corner, for the items that add a record.
QIcon WithAddBadge(const QIcon& base);
// The icon on a square, as large as it fits: a toolbar shows it at the size of its other pictures.
QIcon Square(const QIcon& base);
// A birthday cake, its candles burning or not.
QIcon BirthdayCake(bool candlesLit);
// The program's own icon.
QIcon Program();

}
