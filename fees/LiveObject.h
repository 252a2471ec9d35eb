#pragma once

// One of the library's objects that the program may hold. Each class the library hands out keeps
// one for its lifetime, so that the library can tell whether it may be unloaded: its code must
// stay while any such object is alive.
class LiveObject {
public:
    LiveObject() noexcept;
    LiveObject(const LiveObject&) noexcept;
    LiveObject& operator=(const LiveObject&) noexcept { return *this; }
    ~LiveObject();

    // How many of the library's objects are alive.
    static int Count();
};
