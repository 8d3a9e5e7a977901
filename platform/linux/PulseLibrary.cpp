/*
 * Loads PulseAudio's client library at run time and fills the struct's pointers.
 */
#include "PulseLibrary.h"

#include "RuntimeLibrary.h"

namespace pokopon {

std::optional<PulseLibrary> PulseLibrary::Load(const char* fileName) {
    void* handle = LoadRuntimeLibrary(fileName);
    if (handle == nullptr) {
        return std::nullopt;
    }
    PulseLibrary library;
#define POKOPON_TAKE(name)                                                                                   \
    if (!TakeFunction(handle, #name, library.name)) {                                                        \
        return std::nullopt;                                                                                 \
    }
    // Expands to one lookup per listed name; the first that is missing returns empty, so a caller
    // never sees null pointers.
    POKOPON_PULSE_FUNCTIONS(POKOPON_TAKE)
#undef POKOPON_TAKE
    return library;
}

} // namespace pokopon
