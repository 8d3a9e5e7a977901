#include "Desktop.h"

#include "drawing/LetterFont.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/FontFallbacks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QWidget>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

// The platforms Qt is to try, first to last, without their options.
std::vector<std::string> QtPlatforms(int argc, char** argv) {
    const std::string chosen = QtOption(argc, argv, "platform").value_or(Environment("QT_QPA_PLATFORM"));
    if (chosen.empty()) {
        // In what looks like a Wayland session Qt takes its Wayland plugin first, else X.
        if (!Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland") {
            return {"wayland", "xcb"};
        }
        return {"xcb"};
    }
    std::vector<std::string> platforms;
    for (std::size_t from = 0; from <= chosen.size();) {
        const std::size_t end = std::min(chosen.find(';', from), chosen.size());
        const std::string entry = chosen.substr(from, end - from);
        platforms.push_back(entry.substr(0, entry.find(':')));
        from = end + 1;
    }
    return platforms;
}

// Where the Wayland client library looks for the compositor's socket.
std::string WaylandSocket() {
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return name.front() == '/' || runtime.empty() ? name : runtime + "/" + name;
}

// A socket left behind by a compositor that has gone refuses the connection.
bool CompositorAnswers(const std::string& socketPath) {
    if (!Environment("WAYLAND_SOCKET").empty()) {
        // The compositor that started the game handed it a connection.
        return true;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.front() != '/' || socketPath.size() >= sizeof address.sun_path) {
        return false;
    }
    socketPath.copy(address.sun_path, socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1) {
        return false;
    }
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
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

// `unanswered`: the socket where no Wayland compositor answered, when Qt tried Wayland first.
std::optional<std::string> X11Problem(int argc, char** argv, const std::string& unanswered, DisplayHold& hold) {
    const std::string display = QtOption(argc, argv, "display").value_or(Environment("DISPLAY"));
    if (display.empty()) {
        const std::string why = unanswered.empty() ? "DISPLAY is not set"
                                                   : "no Wayland compositor answers at \"" + unanswered +
                                                         "\" and DISPLAY is not set";
        return "pokopon: there is no display to show the game on (" + why +
               "): start the game from a desktop session.";
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screenNumber);
    const std::optional<int> depth =
        xcb_connection_has_error(connection) == 0 ? ScreenDepth(connection, screenNumber) : std::nullopt;
    std::optional<std::string> problem;
    if (!depth) {
        problem = "pokopon: cannot open the display \"" + display + "\"" +
                  (unanswered.empty() ? "" : " and no Wayland compositor answers at \"" + unanswered + "\"") +
                  ": start the game from a desktop session.";
    } else if (*depth < LeastDepth) {
        problem = "pokopon: this screen shows only " + std::to_string(*depth) +
                  "-bit colour; the game needs a screen of 16-bit colour or more.";
    }
    if (problem) {
        xcb_disconnect(connection);
    } else {
        hold.Keep(connection);
    }
    return problem;
}

} // namespace

void DisplayHold::Keep(void* connection) {
    Release();
    connection_ = connection;
}

void DisplayHold::Release() {
    if (connection_ != nullptr) {
        xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
        connection_ = nullptr;
    }
}

std::optional<std::string> DisplayProblem(int argc, char** argv, DisplayHold& hold) {
    std::string unanswered;
    for (const std::string& platform : QtPlatforms(argc, argv)) {
        if (platform.starts_with("wayland")) {
            const std::string socketPath = WaylandSocket();
            if (CompositorAnswers(socketPath)) {
                return std::nullopt;
            }
            unanswered = socketPath;
        } else if (platform == "xcb") {
            std::optional<std::string> problem = X11Problem(argc, argv, unanswered, hold);
            // Qt would try Wayland first all the same and say, in lines of its own, that it could
            // not: it is told the platform that answers. Its command-line option, where given,
            // still wins, as the player asked.
            if (!problem && !unanswered.empty() && !QtOption(argc, argv, "platform")) {
                setenv("QT_QPA_PLATFORM", "xcb", 1);
            }
            return problem;
        } else {
            return std::nullopt;
        }
    }
    return "pokopon: no Wayland compositor answers at \"" + unanswered +
           "\": start the game from a desktop session.";
}

EndWhenDestroyedFromOutside::EndWhenDestroyedFromOutside(const QWidget& window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool EndWhenDestroyedFromOutside::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    // The server's own report, not one that another client sent (its type has the sent flag), which
    // destroys nothing.
    if (static_cast<const xcb_generic_event_t*>(message)->response_type == XCB_DESTROY_NOTIFY &&
        static_cast<const xcb_destroy_notify_event_t*>(message)->window == window_.internalWinId()) {
        std::_Exit(0);
    }
    return false;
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
