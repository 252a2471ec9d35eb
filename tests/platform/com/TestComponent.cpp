/*
 * Builds the shared library the component tests load. It exports the two entry points com expects:
 * one reports the interface version the library was built for, and the other makes a TestObject
 * only for the test class and interface ids. Built with BUILT_FOR_OLDER_INTERFACE it reports one
 * version lower, which Create must refuse.
 */
#include "ComponentEntryPoints.h"
#include "ITestObject.h"

#include <strings.h>
#include <type_traits>

namespace {

#ifdef BUILT_FOR_OLDER_INTERFACE
constexpr std::int32_t BuiltVersion = ITestObject::InterfaceVersion - 1;
#else
constexpr std::int32_t BuiltVersion = ITestObject::InterfaceVersion;
#endif

class TestObject : public ITestObject {
public:
    ~TestObject() override
    {
        // The counter stays null unless CountDestructionIn was called, so an object nobody watches
        // counts nothing.
        if (m_destructions)
            ++*m_destructions;
    }
    std::int32_t Answer() const override { return 42; }
    void CountDestructionIn(int* counter) override { m_destructions = counter; }

private:
    int* m_destructions = nullptr;
};

}

extern "C" std::int32_t ComponentInterfaceVersion()
{
    return BuiltVersion;
}

extern "C" void* ComponentCreateInstance(const char* classId, const char* interfaceId)
{
    // Both ids are compared case-insensitively; any other pair gets null.
    if (strcasecmp(classId, TestObjectClassId) != 0 || strcasecmp(interfaceId, ITestObject::InterfaceId) != 0)
        return nullptr;
    // The pointer is cast to ITestObject* before becoming void*, so a caller that casts the void*
    // back to ITestObject* gets the right address.
    return static_cast<ITestObject*>(new TestObject);
}

// The build fails if either signature drifts from the entry types com expects.
static_assert(std::is_same_v<decltype(&ComponentInterfaceVersion), com::InterfaceVersionEntry>);
static_assert(std::is_same_v<decltype(&ComponentCreateInstance), com::CreateInstanceEntry>);
