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

// The launching script passes the moment it started the process, in seconds since the epoch as
// the shell's EPOCHREALTIME gives them: what the process does before main() counts too.
inline double LaunchedAt(int argc, char** argv) {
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

// The peak resident memory, and what is resident now by kind: the process's own (heap, images),
// mapped files (code, fonts) and shared memory (the window's picture, shared with the X server).
inline void PrintMemoryAndEndLine() {
    std::printf("peak_kib=%ld anon_kib=%ld file_kib=%ld shmem_kib=%ld\n", StatusKib("VmHWM"),
                StatusKib("RssAnon"), StatusKib("RssFile"), StatusKib("RssShmem"));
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
