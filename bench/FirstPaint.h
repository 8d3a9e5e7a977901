#pragma once

// What the start-up probes measure, the same way for the game and for the minimal window: the
// moments of the start-up up to the first painted window, in milliseconds since the launch of the
// process, and the resident memory. Each probe prints them as one line of name=value pairs.
// Header only, so that the minimal window links nothing of the game.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace probe {

// The moment the process was started, in seconds since the epoch, so that what it does before
// main() counts too: first-frame's, taken just before its exec, or else the one the launching
// script passes, as the shell's EPOCHREALTIME gives it.
inline double LaunchedAt(int argc, char** argv) {
    if (const char* at = std::getenv("PROBE_LAUNCHED_AT")) {
        return std::strtod(at, nullptr);
    }
    return argc < 2 ? 0.0 : std::strtod(argv[1], nullptr);
}

// Prints how long after the launch the start-up reached the stage `name`.
inline void Mark(const char* name, double launchedAt) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%s_ms=%.1f ", name, (std::chrono::duration<double>(now).count() - launchedAt) * 1000.0);
}

// A field of /proc/self/status, in KiB.
inline long StatusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

// What is resident now, by what it holds, from /proc/self/smaps: the process's own memory (heap
// and pictures), the shared memory it paints the window into with the X server, the font files,
// Qt's libraries and every other mapped file (the rest of the code).
struct Resident {
    long Own = 0;
    long Shared = 0;
    long Fonts = 0;
    long Qt = 0;
    long OtherFiles = 0;
};

inline Resident ResidentByKind() {
    Resident r;
    std::ifstream smaps("/proc/self/smaps");
    long* kind = nullptr;
    for (std::string line; std::getline(smaps, line);) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && space > 0 && line[space - 1] != ':') {
            // A mapping's first line: its address range, then the path, if it maps a file.
            const std::size_t slash = line.find('/');
            const std::string path = slash == std::string::npos ? std::string() : line.substr(slash);
            if (path.rfind("/SYSV", 0) == 0 || line.find(" (deleted)") != std::string::npos) {
                kind = &r.Shared;
            } else if (path.empty() || path[0] != '/' || line.find('[') != std::string::npos) {
                kind = &r.Own;
            } else if (path.find("/fonts/") != std::string::npos) {
                kind = &r.Fonts;
            } else if (path.find("libQt6") != std::string::npos) {
                kind = &r.Qt;
            } else {
                kind = &r.OtherFiles;
            }
        } else if (kind != nullptr && line.rfind("Rss:", 0) == 0) {
            *kind += std::strtol(line.c_str() + 4, nullptr, 10);
        }
    }
    return r;
}

// The peak resident memory, and what is resident now by kind.
inline void PrintMemoryAndEndLine() {
    const Resident r = ResidentByKind();
    std::printf("peak_kib=%ld own_kib=%ld shared_kib=%ld fonts_kib=%ld qt_kib=%ld files_kib=%ld\n",
                StatusKib("VmHWM"), r.Own, r.Shared, r.Fonts, r.Qt, r.OtherFiles);
    std::fflush(stdout);
}

// Calls `painted` once, when the widget's first paint has been handled to its end: the window's
// picture is then with the display server.
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget& widget, std::function<void()> painted) : painted_(std::move(painted)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so that it runs after the paint and the flush that follows it.
            QMetaObject::invokeMethod(this, painted_, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> painted_;
    bool seen_ = false;
};

} // namespace probe
