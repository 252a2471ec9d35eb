#include "ComponentEntryPoints.h"

#include <cstdio>
#include <dlfcn.h>

// register_component <library> <registry file>: writes the library's classes into the registry.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: register_component <library> <registry file>\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "register_component: %s\n", dlerror());
        return 1;
    }
    const auto registerClasses = reinterpret_cast<com::RegisterEntry>(dlsym(library, com::RegisterEntryName));
    const int result = registerClasses ? registerClasses(argv[2]) : 1;
    if (result != 0)
        std::fprintf(stderr, "register_component: %s was not registered in %s\n", argv[1], argv[2]);
    dlclose(library);
    return result;
}
