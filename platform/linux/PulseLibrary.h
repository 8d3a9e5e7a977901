#pragma once

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <optional>

namespace pokopon {

inline constexpr const char* PulseLibraryName = "libpulse.so.0";

// The functions of PulseAudio's client library that the speaker calls: one list, so that each is
// looked up by the name it is typed by.
#define POKOPON_PULSE_FUNCTIONS(X)                                                                           \
    X(pa_threaded_mainloop_new)                                                                              \
    X(pa_threaded_mainloop_get_api)                                                                          \
    X(pa_threaded_mainloop_start)                                                                            \
    X(pa_threaded_mainloop_stop)                                                                             \
    X(pa_threaded_mainloop_free)                                                                             \
    X(pa_threaded_mainloop_lock)                                                                             \
    X(pa_threaded_mainloop_unlock)                                                                           \
    X(pa_proplist_new)                                                                                       \
    X(pa_proplist_sets)                                                                                      \
    X(pa_proplist_free)                                                                                      \
    X(pa_context_new_with_proplist)                                                                          \
    X(pa_context_set_state_callback)                                                                         \
    X(pa_context_connect)                                                                                    \
    X(pa_context_get_state)                                                                                  \
    X(pa_context_disconnect)                                                                                 \
    X(pa_context_unref)                                                                                      \
    X(pa_stream_new)                                                                                         \
    X(pa_stream_set_state_callback)                                                                          \
    X(pa_stream_connect_playback)                                                                            \
    X(pa_stream_get_state)                                                                                   \
    X(pa_stream_write)                                                                                       \
    X(pa_stream_trigger)                                                                                     \
    X(pa_stream_disconnect)                                                                                  \
    X(pa_stream_unref)                                                                                       \
    X(pa_operation_unref)                                                                                    \
    X(pa_usec_to_bytes)

// PulseAudio's client library, loaded when the speaker first opens rather than linked: it and the
// dozen libraries it needs would otherwise be loaded and relocated at every start, for a game that
// is silent unless the player asks for sounds.
struct PulseLibrary {
#define POKOPON_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    POKOPON_PULSE_FUNCTIONS(POKOPON_PULSE_MEMBER)
#undef POKOPON_PULSE_MEMBER

    // Empty when the library is missing or lacks one of the functions. Once loaded it stays for
    // the life of the process: PulseAudio's library cannot be unloaded safely.
    static std::optional<PulseLibrary> Load(const char* fileName);
};

} // namespace pokopon
