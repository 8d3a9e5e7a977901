// Checks the integer entry against the reference model on arbitrary text: the same value for
// every text the model accepts, the conversion error quoting the text for every other.
#include "../IntegerEntryModel.h"

#include "platform/EConvertError.h"
#include "platform/StrToInt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Mismatch(const std::string& text, const char* what) {
    std::fprintf(stderr, "StrToInt(\"%s\"): %s\n", text.c_str(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = pokopon::testing::ModelIntegerEntry(text);
    try {
        const int value = pokopon::StrToInt(text);
        if (!expected) {
            Mismatch(text, "accepted, the model rejects it");
        }
        if (value != *expected) {
            Mismatch(text, "a value other than the model's");
        }
    } catch (const pokopon::EConvertError& error) {
        if (expected) {
            Mismatch(text, "rejected, the model accepts it");
        }
        if (error.Message() != "'" + text + "' は整数ではありません") {
            Mismatch(text, "an error message that does not quote the text");
        }
    }
    return 0;
}
