#pragma once

#include <string_view>
#include <vector>

namespace pokopon::testing {

// A picture of tests/platform/gdi-reference as it is in the file: what GDI painted for the script
// at its top, written by tools/gdi-reference/GdiReference.cpp.
struct GdiReference {
    std::string_view Name;
    std::string_view Text;
};

// Every picture of the folder, by name.
const std::vector<GdiReference>& GdiReferences();

} // namespace pokopon::testing
