#pragma once

// The keyboard as a user presses it, through the X server of the display the tests run on: the
// server sends each key to the window that has the keyboard, and repeats a key held down as it
// does for a real keyboard.
namespace RealKeys {

// Has the server repeat a held key after `delayMs`, every `intervalMs`, as a desktop's keyboard
// settings do. False when it could not.
bool RepeatHeldKeys(unsigned int delayMs, unsigned int intervalMs);
// Puts the key, named as X names it ("Return"), down or lets it up; returns once the server has it.
void Press(const char* key);
void Release(const char* key);
// Gives the keyboard the layouts, as a desktop's keyboard settings do ("us+ara:2": US English first,
// Arabic second), and chooses the one a user switches to, counted from 0. False when it could not.
bool UseLayouts(const char* layouts);
bool ChooseLayout(unsigned int layout);

// The keyboard given layouts for a test (as `UseLayouts` takes them), and left with the US one alone.
class GivenLayouts {
public:
    explicit GivenLayouts(const char* layouts) : m_given(RealKeys::UseLayouts(layouts)) {}
    ~GivenLayouts()
    {
        RealKeys::ChooseLayout(0);
        RealKeys::UseLayouts("us");
    }
    GivenLayouts(const GivenLayouts&) = delete;
    GivenLayouts& operator=(const GivenLayouts&) = delete;
    bool given() const { return m_given; }

private:
    const bool m_given;
};

}
