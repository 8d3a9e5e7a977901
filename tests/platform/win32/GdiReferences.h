#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace pokopon::testing {

// A picture of tests/platform/gdi-reference as it is in the file: what GDI painted for the script
// at its top, written by tools/gdi-reference/GdiReference.cpp.
struct GdiReference {
    std::string_view Name;
    std::string_view Text;

    // A failing case is named by its picture, not by its bytes.
    friend void PrintTo(const GdiReference& reference, std::ostream* os) { *os << reference.Name; }
};

// Every picture of the folder, by name.
const std::vector<GdiReference>& GdiReferences();

} // namespace pokopon::testing
