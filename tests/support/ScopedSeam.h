#pragma once

#include "Seam.h"

#include <utility>

// Replaces a seam for the life of a guard and then puts back exactly what it found: the real
// effect, or the replacement of an outer guard, which holds again when an inner guard ends.
template <class Signature>
class ScopedSeam {
public:
    ScopedSeam(Seam<Signature>& seam, typename Seam<Signature>::Function replacement)
        : m_seam(seam), m_found(seam.replacement())
    {
        m_seam.replace(std::move(replacement));
    }
    ~ScopedSeam() { m_seam.replace(std::move(m_found)); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Seam<Signature>& m_seam;
    typename Seam<Signature>::Function m_found;
};
