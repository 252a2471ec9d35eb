#pragma once

#include "AppError.h"

#include <QString>

// The error most recently caught on the user-interface thread and not yet reported:
// a number (0 for none), a source and a description.
class PendingError {
public:
    // Takes the exception being handled as the pending error; call it inside a catch block.
    // An error of our own keeps its number; anything else becomes an internal error with its text.
    static void Catch();
    static void Set(const AppError& error);
    static void Clear();

    static qint32 Number();
    static QString Source();
    static QString Description();
    static AppError Error();
};
