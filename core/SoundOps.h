#pragma once

namespace pokopon {

class SoundOps {
  public:
    virtual ~SoundOps() = default;

    // A tone. No event of the window is handled until it has ended: on a desktop the call
    // returns then; where a platform cannot wait, the window holds its events back meanwhile.
    virtual void Beep(int frequency, int durationMs) = 0;
};

} // namespace pokopon
