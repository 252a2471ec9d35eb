#pragma once

#include <cstdint>

// The C functions a component library exports, by these names.
namespace com {

// The version of the interfaces the library was built against; the library is asked for nothing
// when it differs from the version the program expects.
using InterfaceVersionEntry = std::int32_t (*)();
inline constexpr char InterfaceVersionEntryName[] = "ComponentInterfaceVersion";

// A new object of the class, seen through the interface, both named by their identities in
// braces; null when the library serves no such class or interface. The caller deletes the object
// through the interface's virtual destructor before the library is unloaded.
using CreateInstanceEntry = void* (*)(const char* classId, const char* interfaceId);
inline constexpr char CreateInstanceEntryName[] = "ComponentCreateInstance";

// Writes the library's classes, with the library's own file name, into the component registry
// file at the path; 0 on success. Installing the library runs it.
using RegisterEntry = std::int32_t (*)(const char* registryPath);
inline constexpr char RegisterEntryName[] = "ComponentRegister";

// Takes the library's classes out of the component registry file at the path and keeps every
// other line; 0 on success, also when none of them was registered. Uninstalling runs it.
using UnregisterEntry = std::int32_t (*)(const char* registryPath);
inline constexpr char UnregisterEntryName[] = "ComponentUnregister";

// 0 when no object the library made is alive any more, so that it may be unloaded; 1 while one
// is. The loader asks before it unloads the library and keeps a library that answers 1.
using CanUnloadNowEntry = std::int32_t (*)();
inline constexpr char CanUnloadNowEntryName[] = "ComponentCanUnloadNow";

}
