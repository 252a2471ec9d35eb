/*
 * Loads a shared library, looks up its register or unregister entry point by name, and calls it
 * with the registry file path. The exit status is the entry point's result, 1 when the library or
 * entry point cannot be found, and 2 for wrong usage.
 */
#include "ComponentEntryPoints.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

// register_component [--unregister] <library> <registry file>: writes the library's classes into
// the registry, or takes them out of it.
int main(int argc, char** argv)
{
    // With four arguments, the first must be exactly "--unregister".
    const bool unregistering = argc == 4 && std::strcmp(argv[1], "--unregister") == 0;
    if (argc != 3 && !unregistering) {
        std::fprintf(stderr, "usage: register_component [--unregister] <library> <registry file>\n");
        return 2;
    }
    // The library and the registry are the last two arguments in both forms.
    const char* libraryPath = argv[argc - 2];
    const char* registryPath = argv[argc - 1];
    // RTLD_NOW resolves every symbol at load time, so a library with a missing dependency fails
    // here.
    void* library = dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "register_component: %s\n", dlerror());
        return 1;
    }
    const char* entryName = unregistering ? com::UnregisterEntryName : com::RegisterEntryName;
    const auto entry = reinterpret_cast<com::RegisterEntry>(dlsym(library, entryName));
    // A missing entry point reports the same failure as a nonzero result.
    const int result = entry ? entry(registryPath) : 1;
    if (result != 0)
        std::fprintf(stderr, "register_component: %s was not %s %s\n", libraryPath,
                     unregistering ? "unregistered from" : "registered in", registryPath);
    dlclose(library);
    return result;
}
