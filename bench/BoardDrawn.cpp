// board-drawn: when a program's start board is fully drawn on the screen, seen from outside, and how
// many pictures of most of the screen went to it before then. The start board is the game's first
// picture's one maroon rectangle; each yardstick window draws one too.
//
//   board-drawn <seconds to watch> <x,y,w,h> <program> [arguments...]
//   board-drawn <seconds to watch> find <program> [arguments...]
//   BOARD_DRAWN_TRACE=1 board-drawn ...     also tells each picture of most of the screen on stderr
//
// It starts the program and follows every change of the screen through X's damage events, for the
// seconds given from the exec, then ends the program (unless it has ended) and prints one line of
// name=value pairs. After each batch of damage events it reads back what they touched of the area
// it watches and notes the moment if a pixel there changed: the last such moment is when the area
// reached its final pixels, "drawn_ms" ("first_ms": the first change there). "pictures" counts
// the damaged rectangles of at least half the screen up to that moment: each is a whole window's
// picture sent to the X server.
//
// Reading back costs the X server time that the program waits for, so the area watched is the
// board's alone: "find" watches the whole screen and prints where the board ended up ("board="),
// for a first run of each program whose rectangle the measured runs then watch. maxrss_kib is the
// peak resident memory of the process started (wait4's ru_maxrss; under Wine, the launcher's).
#include "XConnection.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Area {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    [[nodiscard]] bool Empty() const { return W <= 0 || H <= 0; }
    [[nodiscard]] Area Meet(const Area& o) const {
        const int left = std::max(X, o.X);
        const int top = std::max(Y, o.Y);
        const int right = std::min(X + W, o.X + o.W);
        const int bottom = std::min(Y + H, o.Y + o.H);
        return {left, top, right - left, bottom - top};
    }
    [[nodiscard]] Area Join(const Area& o) const {
        if (Empty()) {
            return o;
        }
        const int left = std::min(X, o.X);
        const int top = std::min(Y, o.Y);
        return {left, top, std::max(X + W, o.X + o.W) - left, std::max(Y + H, o.Y + o.H) - top};
    }
};

// What the watched area shows, as the X server last gave it: 32-bit pixels, row after row.
class Mirror {
  public:
    explicit Mirror(const Area& area)
        : area_(area), pixels_(static_cast<std::size_t>(area.W) * static_cast<std::size_t>(area.H), 0) {}

    // Reads back `part` of the screen; gives the rectangle around the pixels of it that changed.
    Area Update(xcb_connection_t* x, xcb_window_t root, const Area& part) {
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(part.X),
                                              static_cast<std::int16_t>(part.Y), static_cast<std::uint16_t>(part.W),
                                              static_cast<std::uint16_t>(part.H), ~0U),
                                nullptr),
            &std::free);
        Area changed{};
        if (!reply || xcb_get_image_data_length(reply.get()) < part.W * part.H * 4) {
            return changed;
        }
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
        for (int row = 0; row < part.H; ++row) {
            std::uint32_t* mine = &pixels_[static_cast<std::size_t>(part.Y - area_.Y + row) * area_.W +
                                           static_cast<std::size_t>(part.X - area_.X)];
            const std::uint32_t* theirs = data + static_cast<std::size_t>(row) * part.W;
            if (std::memcmp(mine, theirs, static_cast<std::size_t>(part.W) * 4) == 0) {
                continue;
            }
            for (int column = 0; column < part.W; ++column) {
                if (((mine[column] ^ theirs[column]) & 0xFFFFFF) != 0) {
                    changed = changed.Join({part.X + column, part.Y + row, 1, 1});
                    mine[column] = theirs[column];
                }
            }
        }
        return changed;
    }

    // The smallest rectangle around the pixels of the given colour (0x00RRGGBB), on the screen.
    [[nodiscard]] Area Around(std::uint32_t colour) const {
        Area found{};
        for (int row = 0; row < area_.H; ++row) {
            for (int column = 0; column < area_.W; ++column) {
                if ((pixels_[static_cast<std::size_t>(row) * area_.W + column] & 0xFFFFFF) == colour) {
                    found = found.Join({area_.X + column, area_.Y + row, 1, 1});
                }
            }
        }
        return found;
    }

  private:
    Area area_;
    std::vector<std::uint32_t> pixels_;
};

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: board-drawn <seconds> <x,y,w,h|find> <program> [arguments...]\n");
        return 2;
    }
    const double seconds = std::strtod(argv[1], nullptr);
    xcb_connection_t* x = probe::ConnectToX();
    if (x == nullptr) {
        std::fprintf(stderr, "board-drawn: cannot connect to the X server\n");
        return 2;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const Area whole{0, 0, screen.width_in_pixels, screen.height_in_pixels};
    const bool find = std::strcmp(argv[2], "find") == 0;
    Area watched = whole;
    if (!find && std::sscanf(argv[2], "%d,%d,%d,%d", &watched.X, &watched.Y, &watched.W, &watched.H) != 4) {
        std::fprintf(stderr, "board-drawn: the area is x,y,w,h or find\n");
        return 2;
    }
    watched = watched.Meet(whole);
    if (watched.Empty()) {
        std::fprintf(stderr, "board-drawn: the area lies off the screen\n");
        return 2;
    }

    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(x, &xcb_damage_id);
    if (damageExtension == nullptr || damageExtension->present == 0) {
        std::fprintf(stderr, "board-drawn: the X server has no damage extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(x);
    xcb_damage_create(x, damage, screen.root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A new damage object reports the whole screen once: that is not the program's.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        free(event);
    }
    Mirror mirror(watched);
    mirror.Update(x, screen.root, watched);

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("board-drawn: exec");
        _exit(127);
    }

    const auto until = launched + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const long halfScreen = static_cast<long>(whole.W) * whole.H / 2;
    const bool trace = std::getenv("BOARD_DRAWN_TRACE") != nullptr;
    double firstMs = -1;
    double drawnMs = -1;
    int pictures = 0;
    int picturesBeforeDrawn = 0;
    rusage usage{};
    int status = 0;
    bool gone = false;
    while (Clock::now() < until && !gone) {
        Area touched{};
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7F) == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                const Area area{notify->area.x, notify->area.y, notify->area.width, notify->area.height};
                if (static_cast<long>(area.W) * area.H >= halfScreen) {
                    ++pictures;
                    if (trace) {
                        std::fprintf(stderr, "board-drawn: %.1f ms: a picture at %d,%d of %dx%d\n",
                                     MsBetween(launched, Clock::now()), area.X, area.Y, area.W, area.H);
                    }
                }
                const Area part = area.Meet(watched);
                if (!part.Empty()) {
                    touched = touched.Join(part);
                }
            }
            free(event);
        }
        const Area changed = touched.Empty() ? Area{} : mirror.Update(x, screen.root, touched);
        if (!changed.Empty()) {
            drawnMs = MsBetween(launched, Clock::now());
            if (trace) {
                std::fprintf(stderr, "board-drawn: %.1f ms: the area watched changed within %d,%d of %dx%d\n", drawnMs,
                             changed.X, changed.Y, changed.W, changed.H);
            }
            firstMs = firstMs < 0 ? drawnMs : firstMs;
            picturesBeforeDrawn = pictures;
        }
        if (xcb_connection_has_error(x) != 0) {
            break;
        }
        // The events come through the connection's socket; a short sleep keeps the watcher from
        // spinning on the cores that it shares with the program.
        std::this_thread::sleep_for(std::chrono::microseconds(250));
        gone = wait4(child, &status, WNOHANG, &usage) == child;
    }
    if (!gone) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
    }
    std::printf("first_ms=%.1f drawn_ms=%.1f pictures=%d maxrss_kib=%ld", firstMs, drawnMs, picturesBeforeDrawn,
                usage.ru_maxrss);
    if (find) {
        const Area board = mirror.Around(0x800000);
        std::printf(" board=%d,%d,%d,%d", board.X, board.Y, board.W, board.H);
    }
    std::printf("\n");
    xcb_disconnect(x);
    return drawnMs < 0 ? 1 : 0;
}
