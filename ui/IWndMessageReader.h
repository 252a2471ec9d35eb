#pragma once

// Hears the keys pressed in the registered inputs of a page.
class IWndMessageReader {
public:
    virtual ~IWndMessageReader() = default;

    // A key went down in a registered input; the key code is a Qt::Key.
    virtual void OnKeyDown(int KeyCode) = 0;

protected:
    IWndMessageReader() = default;
    IWndMessageReader(const IWndMessageReader&) = default;
    IWndMessageReader& operator=(const IWndMessageReader&) = default;
};
