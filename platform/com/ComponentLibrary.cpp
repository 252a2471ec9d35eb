/*
 * Loads component libraries with dlopen and looks up their exported entry points by name through
 * `entry`, which raises when one is missing. `Load` first sweeps the waiting list, then opens the
 * library and checks its interface version. On release, the destructor closes a library that says
 * it may go; otherwise it parks the handle in a process-wide waiting list. Both `Load` and the
 * destructor sweep that list, closing each parked library that now answers that it may unload.
 */
#include "ComponentLibrary.h"

#include "ComponentEntryPoints.h"
#include "ComponentError.h"

#include <dlfcn.h>
#include <vector>

namespace com {

namespace {

// The handles of libraries let go while objects they made were alive. Never destroyed, so that a
// library released during the program's exit still finds it.
std::vector<void*>& waitingLibraries()
{
    static auto* handles = new std::vector<void*>();
    return *handles;
}

// A library that does not answer the question may go as soon as it is let go.
bool mayUnload(void* handle)
{
    const auto canUnloadNow = reinterpret_cast<CanUnloadNowEntry>(dlsym(handle, CanUnloadNowEntryName));
    // A library that does not export the question is treated as free to unload.
    return !canUnloadNow || canUnloadNow() == 0;
}

}

std::shared_ptr<ComponentLibrary> ComponentLibrary::Load(const QString& path, std::int32_t interfaceVersion)
{
    FreeUnusedLibraries();
    // RTLD_NOW resolves every symbol while loading, so unresolved symbols fail here rather than
    // mid-call; RTLD_LOCAL keeps the library's symbols from satisfying other libraries' lookups.
    void* handle = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        raiseCreationError(QStringLiteral("The component library %1 cannot be loaded: %2")
                               .arg(path, QString::fromLocal8Bit(dlerror())));
    // The owner is made before the version check, so when the check raises, its destructor
    // releases the handle.
    std::shared_ptr<ComponentLibrary> library(new ComponentLibrary(handle, path));
    const auto version = reinterpret_cast<InterfaceVersionEntry>(library->entry(InterfaceVersionEntryName));
    // A library without the version entry raises through `entry` before this call is reached.
    const std::int32_t built = version();
    if (built != interfaceVersion)
        raiseCreationError(QStringLiteral("The component library %1 has interface version %2, not %3")
                               .arg(path)
                               .arg(built)
                               .arg(interfaceVersion));
    return library;
}

ComponentLibrary::ComponentLibrary(void* handle, QString path) : m_handle(handle), m_path(std::move(path)) {}

ComponentLibrary::~ComponentLibrary()
{
    if (mayUnload(m_handle))
        dlclose(m_handle);
    else
        waitingLibraries().push_back(m_handle);
    // The sweep also closes libraries parked earlier whose last objects have since been destroyed.
    FreeUnusedLibraries();
}

void ComponentLibrary::FreeUnusedLibraries()
{
    std::vector<void*>& waiting = waitingLibraries();
    for (auto handle = waiting.begin(); handle != waiting.end();) {
        if (mayUnload(*handle)) {
            dlclose(*handle);
            // erase returns the next element, so the iterator is not advanced on this branch.
            handle = waiting.erase(handle);
        } else {
            ++handle;
        }
    }
}

void* ComponentLibrary::CreateInstance(const QUuid& classId, const char* interfaceId) const
{
    const auto create = reinterpret_cast<CreateInstanceEntry>(entry(CreateInstanceEntryName));
    // The temporary QByteArray lives until the end of this full expression, so the text pointer
    // stays valid for the whole call.
    void* object = create(classId.toByteArray(QUuid::WithBraces).constData(), interfaceId);
    if (!object)
        raiseCreationError(QStringLiteral("The component library %1 makes no object of class %2 with interface %3")
                               .arg(m_path, classId.toString(), QString::fromLatin1(interfaceId)));
    return object;
}

void* ComponentLibrary::entry(const char* name) const
{
    void* function = dlsym(m_handle, name);
    if (!function)
        raiseCreationError(QStringLiteral("The component library %1 does not export %2")
                               .arg(m_path, QString::fromLatin1(name)));
    return function;
}

}
