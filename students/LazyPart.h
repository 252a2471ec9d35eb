#pragma once

#include <functional>

// A part of a record that is read from the database on first use. It counts as loaded only after
// its load succeeded, so a part whose load failed is never written back; while its load runs, the
// record's own accessors, which the load goes through, do not start it again.
class LazyPart {
public:
    bool Loaded() const { return m_loaded; }
    // Runs the load unless the part is loaded or being loaded; what the load raises passes on and
    // leaves the part unloaded, to be tried again at the next use.
    void Load(const std::function<void()>& load);

private:
    bool m_loaded = false;
    bool m_loading = false;
};
