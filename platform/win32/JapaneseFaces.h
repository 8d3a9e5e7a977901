#pragma once

#include <span>
#include <string>

namespace pokopon {

// The Japanese faces that have the full-width letters and digits, best first: those of Japanese
// Windows, then those a Wine prefix or a Linux desktop has.
[[nodiscard]] std::span<const wchar_t* const> JapaneseFaces();

// The face to ask GDI for where the form names `family` (UTF-8): the family itself where the
// system has it, installed or as a font substitute, else the first of JapaneseFaces it has. With
// none of them, the family: the font mapper then takes what it finds for the character set asked.
[[nodiscard]] std::wstring FaceFor(const std::string& family);

} // namespace pokopon
