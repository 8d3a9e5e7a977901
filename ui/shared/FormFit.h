#pragma once

#include "core/ControlOps.h"

namespace pokopon {

// The least client area in which the first show puts the boards, the settings panel and the intro
// panel wholly inside, where it centres them.
[[nodiscard]] ControlSize RoomForPanels();

// The one factor, for width and height alike, by which a form whose client area may take
// `available` pixels is shown smaller so that RoomForPanels fits: 1 where it fits already. At
// `pixelRatio` display pixels to each, the factor makes a whole number of dots per inch, so that
// the playfield, drawn at that scale, keeps to the display's pixels.
[[nodiscard]] double FitFactor(ControlSize available, double pixelRatio);

} // namespace pokopon
