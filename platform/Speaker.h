#pragma once

#include <memory>

namespace pokopon {

// The window's speaker. Nothing of the sound system is loaded or opened until sounds are wanted,
// at Prepare or the first Beep; what is opened then is kept for the life of the speaker. Both are
// called on the window's thread.
class Speaker {
  public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    // Gets the device ready in the background and returns at once, so that the first tone after
    // it is heard; a first Beep without it may be silent while the device opens.
    void Prepare();

    // A tone of `frequency` hertz; returns when it has lasted `durationMs`. Never throws; where
    // there is no sound device the call is a silent wait of the same length.
    void Beep(int frequency, int durationMs);

  private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace pokopon
