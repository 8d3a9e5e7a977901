// The speaker on Linux: the desktop's sound server, else ALSA, else a silent wait. Made when it is
// first wanted, since opening it loads the sound libraries and ALSA's whole configuration.
#include "platform/Speaker.h"

#include "ToneOutput.h"

namespace pokopon {

struct Speaker::Device {
    ToneOutput Output;
};

Speaker::Speaker() = default;

Speaker::~Speaker() = default;

void Speaker::Prepare() {
    if (device_ == nullptr) {
        device_ = std::make_unique<Device>();
    }
}

void Speaker::Beep(int frequency, int durationMs) {
    Prepare();
    device_->Output.Beep(frequency, durationMs);
}

} // namespace pokopon
