#pragma once

#include "core/ControlOps.h"
#include "platform/TColor.h"
#include "ui/shared/FormCommands.h"

#include <map>
#include <string>

namespace pokopon {

// What the form's first show leaves of the controls it sets: their visibility and captions, the
// edits' texts, the character set's item, and the colour the field is filled with.
struct FirstShowState {
    std::map<Control, ShownControl> Controls;
    std::map<Edit, std::string> EditTexts;
    int ItemIndex = 0;
    TColor FieldColor = 0;
};

// The page's form as HTML, every element of the design in that state, for index.html: the browser
// lays it out and paints it while the module loads, and the module takes the elements over by
// their ids. The boards and panels that the first show places have no place in it: the style
// below places them.
[[nodiscard]] std::string FirstShowMarkup(const FirstShowState& shown);

// The style sheet that shows the form as the first show would at any viewport: the client area
// shown smaller by FitFactor's factor where the room is too small (for the usual device pixel
// ratios, which a media query can tell apart), and each board and panel where FirstShowPlaces
// puts it, in the client area's own units.
[[nodiscard]] std::string FirstShowStyle();

} // namespace pokopon
