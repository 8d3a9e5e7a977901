#include "JapaneseFaces.h"

#include "Utf16.h"

#include "platform/FixedPitchFaces.h"

#include <algorithm>
#include <array>
#include <map>

namespace pokopon {

namespace {

constexpr std::array<const wchar_t*, 8> Faces = {
    L"ＭＳ Ｐゴシック", L"MS PGothic", L"MS UI Gothic", L"Meiryo UI",
    L"Yu Gothic UI",    L"IPAPGothic", L"IPAGothic",    L"Noto Sans CJK JP",
};

constexpr std::array<const wchar_t*, 4> FixedPitchFaces = {L"ＭＳ ゴシック", L"MS Gothic", L"IPAGothic",
                                                           L"Noto Sans Mono CJK JP"};

bool SameName(const std::wstring& a, const wchar_t* b) {
    return CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL;
}

// The name of the face that GDI's font mapper gives for `face`.
std::wstring MappedFace(HDC dc, const std::wstring& face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    face.copy(query.lfFaceName, LF_FACESIZE - 1);
    const HFONT font = CreateFontIndirectW(&query);
    if (font == nullptr) {
        return {};
    }
    const HGDIOBJ former = SelectObject(dc, font);
    wchar_t given[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, given);
    SelectObject(dc, former);
    DeleteObject(font);
    return given;
}

// The font mapper never refuses a name: for a face it lacks it takes whichever scores best, which
// in a fresh Wine prefix has no Japanese glyphs, and which is the face it takes for no name at all.
// It gives back the name asked for where the face is installed or a font substitute names it, or
// the face's name in the system's language where it was asked by another of its names. Listing the
// families instead would miss the substitutes under a Japanese locale, where Wine lists none.
bool HasFace(HDC dc, const std::wstring& face, const std::wstring& unnamed) {
    if (face.empty() || face.size() >= LF_FACESIZE) {
        return false;
    }
    const std::wstring given = MappedFace(dc, face);
    return SameName(given, face.c_str()) || !SameName(given, unnamed.c_str());
}

} // namespace

std::span<const wchar_t* const> JapaneseFaces() {
    return Faces;
}

std::wstring FaceFor(const std::string& family) {
    // The fonts are made on the window thread only.
    static std::map<std::string, std::wstring> chosen;
    const auto known = chosen.find(family);
    if (known != chosen.end()) {
        return known->second;
    }
    const HDC dc = CreateCompatibleDC(nullptr);
    const std::wstring unnamed = MappedFace(dc, L"");
    std::wstring face = Utf16(family);
    if (!HasFace(dc, face, unnamed)) {
        const auto installed = [&](const wchar_t* f) { return HasFace(dc, f, unnamed); };
        // A fixed-pitch family's stand-in is fixed-pitch too where one is installed.
        const auto* fixed = std::find_if(FixedPitchFaces.begin(), FixedPitchFaces.end(), installed);
        const auto* fallback = std::find_if(Faces.begin(), Faces.end(), installed);
        if (IsFixedPitchFamily(family) && fixed != FixedPitchFaces.end()) {
            face = *fixed;
        } else if (fallback != Faces.end()) {
            face = *fallback;
        }
    }
    DeleteDC(dc);
    return chosen.emplace(family, face).first->second;
}

} // namespace pokopon
