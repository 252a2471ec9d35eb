#pragma once

#include <QString>
#include <QUuid>
#include <cstdint>
#include <memory>

namespace com {

// One loaded component library, unloaded when the last holder lets it go, unless objects it made
// are still alive: such a library stays loaded until a later release or load finds it may go.
class ComponentLibrary {
public:
    // Loads the library at the absolute path and checks that it was built against the interface
    // version the program expects; raises a creation error otherwise.
    static std::shared_ptr<ComponentLibrary> Load(const QString& path, std::int32_t interfaceVersion);
    ~ComponentLibrary();
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    // A new object of the class seen through the interface; raises a creation error when the
    // library does not make one.
    void* CreateInstance(const QUuid& classId, const char* interfaceId) const;

    // Unloads the libraries kept for their living objects that may now be unloaded.
    static void FreeUnusedLibraries();

private:
    ComponentLibrary(void* handle, QString path);
    void* entry(const char* name) const;

    void* m_handle;
    QString m_path;
};

}
