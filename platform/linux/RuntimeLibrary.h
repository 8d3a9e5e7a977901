#pragma once

#include <dlfcn.h>

namespace pokopon {

// Loads a library by its file name, with all its own symbols bound at once, so that one of them
// missing from its dependencies fails here rather than aborting a later call. It is never closed:
// a sound library leaves threads and handlers behind that a close would pull from under them.
// Null when the library cannot be loaded.
inline void* LoadRuntimeLibrary(const char* fileName) {
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

// The library's function of that name, as the caller's pointer type; false when it has none.
template <class Function> bool TakeFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace pokopon
