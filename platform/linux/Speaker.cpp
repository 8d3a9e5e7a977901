// The speaker on Linux: the desktop's sound server, else ALSA, else a silent wait.
#include "platform/Speaker.h"

#include "ToneOutput.h"

namespace pokopon {

struct Speaker::Device {
    ToneOutput Output;
};

Speaker::Speaker() : device_(std::make_unique<Device>()) {}

Speaker::~Speaker() = default;

void Speaker::Beep(int frequency, int durationMs) {
    device_->Output.Beep(frequency, durationMs);
}

} // namespace pokopon
