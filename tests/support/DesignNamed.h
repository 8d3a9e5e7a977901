#pragma once

#include "ui/shared/FormDesign.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pokopon::testing {

// A row of the form's design by its name, as the tests and the drawn form call the controls.
// Throws std::out_of_range for a name the form does not have.
inline const ControlDesign& DesignNamed(std::string_view name) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    const auto found =
        std::find_if(designs.begin(), designs.end(), [&](const ControlDesign& d) { return d.Name == name; });
    if (found == designs.end()) {
        throw std::out_of_range("the form has no control " + std::string(name));
    }
    return *found;
}

} // namespace pokopon::testing
