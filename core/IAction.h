#pragma once

#include "Variant.h"

#include <QString>

// What the command registry knows of a command: its name and how to run it.
class IAction {
public:
    virtual ~IAction() = default;

    virtual QString name() const = 0;
    // A command with a fixed name ignores the text.
    virtual void setName(const QString& name) = 0;
    // The argument is the caller's value copied: objects inside it are the caller's own, and
    // results come back by changing them.
    virtual void Execute(Variant par) = 0;
};
