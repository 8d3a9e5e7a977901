#pragma once

#include <link.h>

#include <cstddef>
#include <string_view>

namespace pokopon::testing {

// The sound libraries by the start of their file names, whatever their version.
inline constexpr std::string_view PulseAudioFile = "libpulse.so";
inline constexpr std::string_view AlsaFile = "libasound.so";

// Whether this process holds a library whose file name starts so, loaded by the dynamic linker at
// start or by dlopen since.
inline bool IsLoaded(std::string_view fileStart) {
    struct Search {
        std::string_view fileStart;
        bool found = false;
    } search{fileStart};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* data) {
            auto& s = *static_cast<Search*>(data);
            const std::string_view path = info->dlpi_name;
            s.found = path.substr(path.rfind('/') + 1).starts_with(s.fileStart);
            return s.found ? 1 : 0;
        },
        &search);
    return search.found;
}

inline bool AnySoundLibraryLoaded() {
    return IsLoaded(PulseAudioFile) || IsLoaded(AlsaFile);
}

} // namespace pokopon::testing
