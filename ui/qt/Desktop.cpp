#include "Desktop.h"

#include "drawing/LetterFont.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/FontFallbacks.h"

#include <QFontMetrics>

#include <xcb/xcb.h>

#include <cstdio>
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

// Qt paints into windows of 15 bits and more. On a screen of fewer, whose visuals are palettes or
// at most 8 bits deep (Xvfb's 8-bit screen offers no other), it paints nothing and complains at
// every paint.
constexpr int LeastDepth = 15;

// The depth of the screen the display's name chose; none when the display has no such screen.
std::optional<int> ScreenDepth(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; xcb_screen_next(&screens), ++i) {
        if (i == screenNumber) {
            return screens.data->root_depth;
        }
    }
    return std::nullopt;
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
    const std::optional<int> depth =
        xcb_connection_has_error(connection) == 0 ? ScreenDepth(connection, screenNumber) : std::nullopt;
    std::optional<std::string> problem;
    if (!depth) {
        problem =
            "pokopon: cannot open the display \"" + display + "\": start the game from a desktop session.";
    } else if (*depth < LeastDepth) {
        problem = "pokopon: this screen shows only " + std::to_string(*depth) +
                  "-bit colour; the game needs a screen of 16-bit colour or more.";
    }
    xcb_disconnect(connection);
    return problem;
}

void WarnWhenLettersCannotBeShown() {
    if (QFontMetrics(ToQFont(LetterFont())).inFontUcs4(U'Ｆ')) {
        return;
    }
    // In English: the fonts that are left show no Japanese.
    std::fputs(
        "pokopon: no Japanese font is installed, so the letters on the moles show as empty boxes: install "
        "fonts-ipafont-gothic or fonts-noto-cjk.\n",
        stderr);
    ShowErrorBox("No Japanese font is installed, so the letters on the moles show as empty boxes.\n\n"
                 "Install fonts-ipafont-gothic or fonts-noto-cjk.");
}

} // namespace pokopon
