#include "FormFit.h"

#include "FormDesign.h"
#include "FormLogic.h"

#include "platform/Scale.h"

#include <algorithm>
#include <cmath>

namespace pokopon {

namespace {

// The least height in which a panel of `height` whose top the first show puts at `top(h)` lies
// wholly inside: the formulas truncate toward zero, so a top a fraction above 0 is 0.
template <class Top> int LeastHeight(int height, Top top) {
    int h = height;
    while (top(h) < 0 || top(h) + height > h) {
        ++h;
    }
    return h;
}

} // namespace

ControlSize RoomForPanels() {
    ControlSize room{0, 0};
    for (const FirstShowPlace& shown : FirstShowPlaces) {
        const DesignPlace& place = DesignOf(shown.Placed).Place;
        room.Width = std::max(room.Width, place.Width);
        room.Height = std::max(room.Height,
                               LeastHeight(place.Height, [&](int h) { return shown.Top(h, place.Height); }));
    }
    return room;
}

double FitFactor(ControlSize available, double pixelRatio) {
    const ControlSize room = RoomForPanels();
    const double fit = std::min({1.0, static_cast<double>(available.Width) / room.Width,
                                 static_cast<double>(available.Height) / room.Height});
    if (fit >= 1.0 || pixelRatio <= 0) {
        return 1.0;
    }
    const double dotsPerInch = pixelRatio * Scale::DesignDpi;
    return std::max(1.0, std::floor(fit * dotsPerInch)) / dotsPerInch;
}

} // namespace pokopon
