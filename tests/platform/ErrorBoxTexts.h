#pragma once

#include <string>
#include <vector>

namespace pokopon::testing {

// Texts the error box must keep to the screen, for each platform's box: how each begins and ends as
// the box shows it (UTF-8), and whether the box leaves lines out for "…" or shows it whole.
struct ErrorBoxText {
    const char* Name;
    std::string Text;
    std::string Start;
    std::string End;
    bool Cut;
};

inline std::vector<ErrorBoxText> ErrorBoxTexts() {
    std::string manyLines;
    for (int i = 0; i < 1000; ++i) {
        manyLines += "行 " + std::to_string(i) + "\n";
    }
    std::string prose;
    for (int i = 0; i < 15; ++i) {
        prose += "the letters on the moles show as empty boxes, ";
    }
    prose += "the end.";
    return {
        {"a 10,000-digit number", "'" + std::string(10000, '7') + "' は整数ではありません.", "'777",
         "' は整数ではありません.", true},
        {"a thousand lines", manyLines + "終わり", "行 0\n", "\n終わり", true},
        {"a paragraph of words", prose, "the letters", "the end.", false},
    };
}

} // namespace pokopon::testing
