// The text of the game's window: a Japanese face for every family the form's design names, and
// every caption of one line whole in its control, as the window makes them.
#include "MadeForm.h"

#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Utf16.h"
#include "ui/shared/FormDesign.h"

#include <algorithm>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace pokopon {
namespace {

// Every family the form names, with the texts shown in it.
std::vector<std::pair<std::string, std::wstring>> FamiliesWithTheirTexts() {
    std::vector<std::pair<std::string, std::wstring>> families{{std::string(Form1Design().Font.Family), L"ＡＺ０９"}};
    const auto textOf = [&](const std::string& family) -> std::wstring& {
        for (auto& [name, text] : families) {
            if (name == family) {
                return text;
            }
        }
        return families.emplace_back(family, L"").second;
    };
    for (const ControlDesign& d : ControlDesigns()) {
        textOf(std::string(d.Font.Family)) += Utf16(std::string(d.Caption));
        if (d.Kind == ControlKind::RadioGroup) {
            for (int i = 0; i < RadioGroup1ItemCount; ++i) {
                textOf(std::string(d.Font.Family)) += Utf16(std::string(RadioGroup1Item(i)));
            }
        }
    }
    return families;
}

// The test prefix has each of the form's families as a font substitute of an IPA font: each is
// the face asked for itself, with the Japanese character set and a glyph for all it shows.
TEST(FormFaces, EveryFamilyTheDesignNamesHasAJapaneseFaceWithAllItShows) {
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& [family, text] : FamiliesWithTheirTexts()) {
        SCOPED_TRACE(family);
        const std::wstring face = FaceFor(family);
        EXPECT_EQ(face, Utf16(family));
        const HFONT font =
            CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
        ASSERT_NE(font, nullptr);
        const HGDIOBJ former = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
        std::vector<WORD> glyphs(text.size());
        GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
        for (std::size_t i = 0; i < text.size(); ++i) {
            EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for U+" << std::hex << static_cast<unsigned>(text[i]);
        }
        SelectObject(dc, former);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

using FormCaptions = MadeForm;

// What a caption of one line needs across, in the font its control draws it with; a mnemonic's
// ampersand takes no room.
int WidthOf(HWND control, const std::wstring& caption) {
    const HDC dc = GetDC(control);
    const HGDIOBJ former = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, DT_SINGLELINE | DT_CALCRECT);
    SelectObject(dc, former);
    ReleaseDC(control, dc);
    return needed.right;
}

// A label's caption fills its control; a panel's lies inside its bevel; a button's inside its
// edges; a radio item's beside its check circle.
TEST_F(FormCaptions, EveryCaptionOfOneLineShowsWhole) {
    struct Shown {
        std::string name;
        std::wstring caption;
        int room; // what the control's own drawing leaves of its width
    };
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    const int circle = GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
    std::vector<Shown> shown;
    for (const ControlDesign& d : ControlDesigns()) {
        if (d.Caption.empty() || d.Layout.WordWrap || d.Kind == ControlKind::CheckBox) {
            continue; // the check box's caption is cut off by design: a label beside it says it
        }
        const int room = d.Kind == ControlKind::Panel ? 2 : d.Kind == ControlKind::Button ? edges : 0;
        shown.push_back({std::string(d.Name), Utf16(std::string(d.Caption)), room});
        if (d.Kind == ControlKind::RadioGroup) {
            for (int i = 0; i < RadioGroup1ItemCount; ++i) {
                shown.push_back({"RadioGroup1 item " + std::to_string(i),
                                 Utf16(std::string(RadioGroup1Item(i))), circle});
            }
        }
    }
    const auto children = Children();
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const auto& c) { return c.second == s.caption; });
        ASSERT_NE(found, children.end()) << "no control shows its caption";
        RECT client{};
        GetClientRect(found->first, &client);
        EXPECT_LE(WidthOf(found->first, s.caption), client.right - s.room);
    }
}

} // namespace
} // namespace pokopon
