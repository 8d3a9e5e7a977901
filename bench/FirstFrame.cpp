// first-frame: exec to first paint and peak resident memory of any X program, taken from outside,
// so that the game, a bare Qt window and another game written with another toolkit are measured
// alike. Starts the program, watches the screen until its first picture is on it, lets it run on
// for a while (or until it ends by itself) and ends it; prints one line of name=value pairs.
//
//   first-frame <seconds to let it run after the first frame> <program> [arguments...]
//   FIRST_FRAME_SHOT=file.ppm first-frame ...     also saves the screen as it was then
//
// The screen must start black (Xvfb -br) and the program's first frame must not be black along
// the middle row: the first moment any pixel of that row is not black is taken as the first
// frame. A program that maps a black window first is not caught by that; one that paints its
// window's picture is, at the moment the X server has it, whatever toolkit flushed it.
//
// The program is told the moment of its exec in PROBE_LAUNCHED_AT, in seconds since the epoch.
// The peak is the kernel's high-water mark of the process's resident memory over its whole life
// (wait4's ru_maxrss), read once it has ended.
#include "XConnection.h"

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Whether any pixel of the screen's middle row is not black.
bool MiddleRowShowsSomething(xcb_connection_t* x, const xcb_screen_t& screen) {
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, 0,
                      static_cast<std::int16_t>(screen.height_in_pixels / 2), screen.width_in_pixels, 1, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(x, cookie, nullptr), &std::free);
    if (!reply) {
        return false;
    }
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    const int length = xcb_get_image_data_length(reply.get());
    for (int i = 0; i < length; ++i) {
        // Depth 24 in 32-bit pixels: the fourth byte of each is padding.
        if (i % 4 != 3 && data[i] != 0) {
            return true;
        }
    }
    return false;
}

// The whole screen as a binary PPM, to see what was taken as the first frame.
void SaveScreen(xcb_connection_t* x, const xcb_screen_t& screen, const char* path) {
    const std::uint16_t w = screen.width_in_pixels;
    const std::uint16_t h = screen.height_in_pixels;
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, 0, 0, w, h, ~0U),
                            nullptr),
        &std::free);
    std::FILE* file = std::fopen(path, "wb");
    if (!reply || file == nullptr) {
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", w, h);
    const std::uint8_t* pixel = xcb_get_image_data(reply.get());
    for (int i = 0; i < w * h; ++i, pixel += 4) {
        const std::uint8_t rgb[] = {pixel[2], pixel[1], pixel[0]};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first-frame <seconds after the first frame> <program> [arguments...]\n");
        return 2;
    }
    const double holdSeconds = std::strtod(argv[1], nullptr);
    xcb_connection_t* x = probe::ConnectToX();
    if (x == nullptr) {
        std::fprintf(stderr, "first-frame: cannot connect to the X server\n");
        return 2;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    if (MiddleRowShowsSomething(x, screen)) {
        std::fprintf(stderr, "first-frame: the screen is not black before the start\n");
        return 2;
    }

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // For a probe that times its own stages from the same moment.
        const auto epoch = std::chrono::system_clock::now().time_since_epoch();
        setenv("PROBE_LAUNCHED_AT", std::to_string(std::chrono::duration<double>(epoch).count()).c_str(), 1);
        execvp(argv[2], argv + 2);
        std::perror("first-frame: exec");
        _exit(127);
    }

    // About a millisecond between looks: fine enough for start-ups of tens of milliseconds, and
    // little enough work for the X server that the program it serves is not held up.
    rusage usage{};
    int status = 0;
    const auto ended = [&](int options) { return wait4(child, &status, options, &usage) == child; };
    double frameMs = -1;
    bool gone = false;
    while (!(gone = ended(WNOHANG)) && MsSince(launched) < 30000) {
        if (MiddleRowShowsSomething(x, screen)) {
            frameMs = MsSince(launched);
            if (const char* shot = std::getenv("FIRST_FRAME_SHOT")) {
                SaveScreen(x, screen, shot);
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(900));
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(holdSeconds));
    while (!gone && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        gone = ended(WNOHANG);
    }
    if (!gone) {
        kill(child, SIGKILL);
        ended(0);
    }
    xcb_disconnect(x);
    std::printf("frame_ms=%.1f maxrss_kib=%ld\n", frameMs, usage.ru_maxrss);
    return frameMs < 0 ? 1 : 0;
}
