/*
 * Loads ALSA's library at run time and fills the struct's pointers.
 */
#include "AlsaLibrary.h"

#include "RuntimeLibrary.h"

namespace pokopon {

std::optional<AlsaLibrary> AlsaLibrary::Load(const char* fileName) {
    void* handle = LoadRuntimeLibrary(fileName);
    if (handle == nullptr) {
        return std::nullopt;
    }
    AlsaLibrary library;
#define POKOPON_TAKE(name)                                                                                   \
    if (!TakeFunction(handle, #name, library.name)) {                                                        \
        return std::nullopt;                                                                                 \
    }
    // Expands to one lookup per listed name; the first that is missing returns empty, so a caller
    // never gets a half-filled struct.
    POKOPON_ALSA_FUNCTIONS(POKOPON_TAKE)
#undef POKOPON_TAKE
    return library;
}

} // namespace pokopon
