#pragma once

#include <string>

namespace pokopon {

// Reads an integer as the player types it into an edit (UTF-8): leading spaces, at most one sign,
// then decimal digits, or hexadecimal digits after "$", "x" or "0x" (x in either case). Hexadecimal
// takes any 32-bit pattern and reads it as two's complement, so "$FFFFFFFF" is -1 and "-$FFFFFFFF"
// is 1; decimal must lie within the int range. Anything else, trailing spaces and full-width digits
// included, throws EConvertError with the message "'<text>' は整数ではありません".
int StrToInt(const std::string& text);

} // namespace pokopon
