/*
 * Stores reader pointers in a vector; NotifyReaders calls each reader's OnKeyDown synchronously
 * before returning.
 */
#include "WndMessageNotifier.h"

void WndMessageNotifier::AddReader(IWndMessageReader* reader)
{
    m_readers.push_back(reader);
}

void WndMessageNotifier::NotifyReaders(int KeyCode) const
{
    for (IWndMessageReader* reader : m_readers) {
        if (reader)
            reader->OnKeyDown(KeyCode);
    }
}
