#pragma once

#include "Seam.h"

#include <QSize>

// The size of the primary screen in pixels.
class Screen {
public:
    static QSize Size();
    static Seam<QSize()>& seam();
};
