/*
 * m_loading is cleared both after success and when the load throws, so only a finished load sets
 * m_loaded.
 */
#include "LazyPart.h"

void LazyPart::Load(const std::function<void()>& load)
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    try {
        load();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    m_loaded = true;
}
