#pragma once

#include "IWndMessageReader.h"

#include <vector>

// The readers a key is passed to, in the order they were added. The readers are not owned: each
// outlives the object that notifies it.
class WndMessageNotifier {
public:
    // The same reader may be added twice and then hears every key twice; a null reader is skipped.
    void AddReader(IWndMessageReader* reader);

protected:
    void NotifyReaders(int KeyCode) const;

private:
    std::vector<IWndMessageReader*> m_readers;
};
