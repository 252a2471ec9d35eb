#pragma once

#include "Seam.h"

#include <QString>
#include <functional>
#include <optional>

// Opens a web page or a file with the desktop's default application.
class Shell {
public:
    using NotOpened = std::function<void()>;

    // False when nothing could be started for the target, or the desktop's opener soon said that
    // it found no application for it. An opener that says so only later calls notOpenedLater then.
    static bool Open(const QString& target, const NotOpened& notOpenedLater = {});
    // Through the desktop's opener program: whether it opened the target, or nothing when the
    // desktop has no such program.
    static std::optional<bool> OpenWithDesktopOpener(const QString& target, const NotOpened& notOpenedLater = {});
    static Seam<bool(const QString&, const NotOpened&)>& seam();
};
