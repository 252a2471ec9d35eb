#pragma once

#include <cstdint>

inline constexpr char TestObjectClassId[] = "{6A1D3C52-9E0B-4F27-8C1A-2B7E5D90F413}";

// The interface of the test component's one class.
class ITestObject {
public:
    static constexpr char InterfaceId[] = "{0F8E27B4-3C61-4D9A-A5E2-71B90C4D6E38}";
    static constexpr std::int32_t InterfaceVersion = 3;

    virtual ~ITestObject() = default;
    virtual std::int32_t Answer() const = 0;
    // The object adds one to the counter when it is destroyed.
    virtual void CountDestructionIn(int* counter) = 0;
};
