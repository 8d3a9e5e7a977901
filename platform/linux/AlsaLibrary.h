#pragma once

#include <alsa/asoundlib.h>

#include <optional>

namespace pokopon {

inline constexpr const char* AlsaLibraryName = "libasound.so.2";

// The functions of ALSA's library that the speaker calls: one list, so that each is looked up by
// the name it is typed by.
#define POKOPON_ALSA_FUNCTIONS(X)                                                                            \
    X(snd_lib_error_set_handler)                                                                             \
    X(snd_pcm_open)                                                                                          \
    X(snd_pcm_set_params)                                                                                    \
    X(snd_pcm_close)                                                                                         \
    X(snd_pcm_writei)                                                                                        \
    X(snd_pcm_wait)                                                                                          \
    X(snd_pcm_recover)                                                                                       \
    X(snd_pcm_state)                                                                                         \
    X(snd_pcm_start)

// ALSA's library, loaded when the speaker first opens rather than linked: a process that loads it
// pays for it even when it never sounds, and opening a device parses ALSA's whole configuration.
struct AlsaLibrary {
#define POKOPON_ALSA_MEMBER(name) decltype(&::name) name = nullptr;
    POKOPON_ALSA_FUNCTIONS(POKOPON_ALSA_MEMBER)
#undef POKOPON_ALSA_MEMBER

    // Empty when the library is missing or lacks one of the functions. Once loaded it stays for
    // the life of the process, as the devices' plugins that it loads do.
    static std::optional<AlsaLibrary> Load(const char* fileName);
};

} // namespace pokopon
