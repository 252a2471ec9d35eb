#pragma once

#include <memory>

// A value kept on the heap, made on first use and copied with its owner, so that an owner of
// which many are held pays for the value only where it is used.
template <class T>
class HeapValue {
public:
    HeapValue() = default;
    HeapValue(const HeapValue& other) : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr) {}
    HeapValue& operator=(const HeapValue& other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    HeapValue(HeapValue&&) noexcept = default;
    HeapValue& operator=(HeapValue&&) noexcept = default;

    T& get()
    {
        if (!m_value)
            m_value = std::make_unique<T>();
        return *m_value;
    }

private:
    std::unique_ptr<T> m_value;
};
