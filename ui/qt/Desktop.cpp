#include "Desktop.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace pokopon {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The value of one of Qt's own command-line options, which it takes with one dash or two.
std::optional<std::string> QtOption(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg.size() == name.size() + 1 && arg.front() == '-' && arg.substr(1) == name) {
            return argv[i + 1];
        }
    }
    return std::nullopt;
}

bool StartsOnX11(int argc, char** argv) {
    const std::string platform = QtOption(argc, argv, "platform").value_or(Environment("QT_QPA_PLATFORM"));
    if (platform.empty()) {
        // In a Wayland session Qt may take its Wayland plugin instead.
        return Environment("WAYLAND_DISPLAY").empty() && Environment("XDG_SESSION_TYPE") != "wayland";
    }
    // The first of the platforms Qt is to try, without its options.
    return platform.substr(0, platform.find_first_of(";:")) == "xcb";
}

} // namespace

std::optional<std::string> DisplayProblem(int argc, char** argv) {
    if (!StartsOnX11(argc, argv)) {
        return std::nullopt;
    }
    const std::string display = QtOption(argc, argv, "display").value_or(Environment("DISPLAY"));
    if (display.empty()) {
        return "pokopon: there is no display to show the game on (DISPLAY is not set): start the game from a "
               "desktop session.";
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screenNumber);
    std::optional<std::string> problem;
    if (xcb_connection_has_error(connection) != 0) {
        problem = "pokopon: cannot open the display \"" + display + "\": start the game from a desktop session.";
    }
    xcb_disconnect(connection);
    return problem;
}

} // namespace pokopon
