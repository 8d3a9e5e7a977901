// Checks the integer entry against the reference model on arbitrary text: the same value for
// every text the model accepts, the conversion error quoting the text for every other.
#include "../IntegerEntryModel.h"

#include "platform/EConvertError.h"
#include "platform/StrToInt.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void Mismatch(const QString& text, const char* what) {
    std::fprintf(stderr, "StrToInt(\"%s\"): %s\n", text.toUtf8().constData(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<std::int32_t> expected = pokopon::testing::ModelIntegerEntry(text.toStdU16String());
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
        if (error.Message() != QStringLiteral("'") + text + QStringLiteral("' は整数ではありません")) {
            Mismatch(text, "an error message that does not quote the text");
        }
    }
    return 0;
}
