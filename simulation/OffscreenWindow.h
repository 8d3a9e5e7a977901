#pragma once

#include "core/WindowOps.h"
#include "drawing/Playfield.h"

#include <array>
#include <string>

namespace pokopon {

// A window without a screen: the real playfield and sprites, controls that are only values and
// tones that make no sound. Lets whole games with their drawing run in tests, benchmarks and
// tools. The controls start as the window has them when it is first shown.
class OffscreenWindow : public ControlOps, public SettingsOps, public ClockOps, public SoundOps {
  public:
    // `width` and `height` in the form's units; the field is drawn at `scale`.
    OffscreenWindow(GameState& state, int width, int height, Playfield::Repaint repaint = {},
                    Scale scale = {});

    [[nodiscard]] WindowOps Ops() { return {field_, *this, *this, *this, *this}; }
    Playfield& Field() { return field_; }
    ShownControl& Of(Control control) { return controls_.at(static_cast<std::size_t>(control)); }

    bool SakebiChecked = false;
    int ItemIndex = 4;
    int Timer1Interval = 0;
    int Timer2Interval = 0;
    int Beeps = 0;

    void SetCaption(Control control, const std::string& caption) override { Of(control).Caption = caption; }
    void SetVisible(Control control, bool visible) override { Of(control).Visible = visible; }
    void Move(Control control, int left, int top) override;
    ControlSize SizeOf(Control control) override { return Of(control).Size; }
    bool SoundsOn() override { return SakebiChecked; }
    int CharacterSetIndex() override { return ItemIndex; }
    void SetTimerInterval(TimerId timer, int ms) override;
    void Beep(int, int) override { ++Beeps; }

  private:
    Playfield field_;
    std::array<ShownControl, ControlCount> controls_;
};

} // namespace pokopon
