#pragma once

#include <memory>

namespace pokopon {

// The speaker, opened once for the life of the window.
class Speaker {
  public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    // A tone of `frequency` hertz; returns when it has lasted `durationMs`. Never throws; where
    // there is no sound device the call is a silent wait of the same length.
    void Beep(int frequency, int durationMs);

  private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace pokopon
