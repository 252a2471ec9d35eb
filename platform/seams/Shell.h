#pragma once

#include "Seam.h"

#include <QString>
#include <optional>

// Opens a web page or a file with the desktop's default application.
class Shell {
public:
    // False when nothing could be started for the target, or the desktop's opener said it found
    // no application for it.
    static bool Open(const QString& target);
    // Through the desktop's opener program: whether it opened the target, or nothing when the
    // desktop has no such program.
    static std::optional<bool> OpenWithDesktopOpener(const QString& target);
    static Seam<bool(const QString&)>& seam();
};
