#pragma once

namespace pokopon {

// The form's scale: the display's dots per inch against the 96 that the form is laid out for.
// The rules work in the form's units; what is drawn is drawn at the display's pixels. A length is
// scaled on its own and rounded half away from zero, so that a length and its negative scale
// alike: two rectangles measured from one point then meet, whatever the scale.
class Scale {
  public:
    static constexpr int DesignDpi = 96;

    constexpr Scale() = default;
    // Anything below a quarter of the design's size is taken as that quarter.
    explicit constexpr Scale(int dpi) : dpi_(dpi < DesignDpi / 4 ? DesignDpi / 4 : dpi) {}
    // A device pixel ratio such as Qt's (1.25, 1.5, 2).
    [[nodiscard]] static constexpr Scale FromRatio(double ratio) {
        return Scale(static_cast<int>(ratio * DesignDpi + 0.5));
    }

    [[nodiscard]] constexpr int Dpi() const { return dpi_; }

    // A length in the form's units as display pixels.
    [[nodiscard]] constexpr int Px(int units) const {
        const long long scaled = static_cast<long long>(units) * dpi_;
        return static_cast<int>((scaled + (scaled < 0 ? -DesignDpi / 2 : DesignDpi / 2)) / DesignDpi);
    }
    // A pen's width: whole pixels that do not pass the scaled width, so that a thin line stays
    // thin until the scale doubles it, and never nothing.
    [[nodiscard]] constexpr int Pen(int units) const {
        const int px = static_cast<int>(static_cast<long long>(units) * dpi_ / DesignDpi);
        return px < 1 ? 1 : px;
    }
    // Display pixels as whole units of the form, what does not make a whole unit left out.
    [[nodiscard]] constexpr int Units(int px) const {
        return static_cast<int>(static_cast<long long>(px) * DesignDpi / dpi_);
    }
    // The fewest whole display pixels that are at least one unit.
    [[nodiscard]] constexpr int Step() const { return (dpi_ + DesignDpi - 1) / DesignDpi; }

    friend constexpr bool operator==(const Scale&, const Scale&) = default;

  private:
    int dpi_ = DesignDpi;
};

} // namespace pokopon
