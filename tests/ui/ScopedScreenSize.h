#pragma once

#include "ModuleStart.h"

// The screen size the start-up records, for the life of a test.
class ScopedScreenSize {
public:
    ScopedScreenSize(qint32 width, qint32 height)
    {
        ModuleStart::ScreenWidth = width;
        ModuleStart::ScreenHeight = height;
    }
    ~ScopedScreenSize()
    {
        ModuleStart::ScreenWidth = m_width;
        ModuleStart::ScreenHeight = m_height;
    }
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

private:
    qint32 m_width = ModuleStart::ScreenWidth;
    qint32 m_height = ModuleStart::ScreenHeight;
};
