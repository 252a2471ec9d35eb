#pragma once

#include "Seam.h"

// Replaces a seam for the life of a test and restores the real effect afterwards.
template <class Signature>
class ScopedSeam {
public:
    ScopedSeam(Seam<Signature>& seam, typename Seam<Signature>::Function replacement) : m_seam(seam)
    {
        m_seam.replace(std::move(replacement));
    }
    ~ScopedSeam() { m_seam.restore(); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Seam<Signature>& m_seam;
};
