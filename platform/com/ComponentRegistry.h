#pragma once

#include <QString>
#include <QUuid>

namespace com {

// The registry file beside the program: one line per class, "{class identity}=library file",
// the file named relative to the program's folder.
class ComponentRegistry {
public:
    static constexpr char FileName[] = "components.list";

    // The absolute path of the library registered for the class. Raises a creation error when the
    // class is not registered, its library is missing, or the library lies outside the program's
    // folder (links followed), so that no code from elsewhere is ever loaded.
    static QString LibraryPath(const QUuid& classId);

private:
    static QString registeredFile(const QUuid& classId);
};

}
