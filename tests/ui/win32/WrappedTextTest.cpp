// The boards' word-wrapped labels under Wine: the shared breaker's lines are those GDI's own word
// break gives where the face advances exactly the design's pitch, and the window paints those
// lines, each whole within its label, at every scale.
#include "MadeForm.h"

#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Utf16.h"
#include "tests/support/DesignNamed.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/WrappedLines.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pokopon {
namespace {

// The pitch test wraps each of these at 15 characters a line. The board test picks the fourth by
// its index, so the order matters as well as the text.
constexpr std::string_view Comments[] = {
    "もっとタイピングの練習をしましょう。姿勢も正しくね。",
    "よくできました。そろそろ「お稽古２」に進みましょう。",
    "おっとぉ、これはすごい！！　天才の出現だあぁぁ・・。",
    "言葉がありません。ミスタッチさえなければ、人はあなたのことを神と呼ぶでしょう。",
    "ありえないことが起こりました。何かの間違いではないかと思われます。",
};

// A 32-bit picture to draw text into, white.
struct Picture {
    static constexpr int Width = 800;
    static constexpr int Height = 400;
    // Created before the constructor body runs, which needs it to select the bitmap into.
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap;
    HGDIOBJ former;

    Picture() {
        BITMAPINFO info{};
        // The negative height puts the top row first, and 32-bit rows have no padding, so pixel
        // (x, y) starts at byte (y * Width + x) * 4, which InkEnds relies on.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), Width, -Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The bitmap the context came with is kept, because GDI does not delete a bitmap that is
        // still selected; the destructor puts it back before deleting this one.
        former = SelectObject(dc, bitmap);
        SetBkMode(dc, TRANSPARENT);
    }
    ~Picture() {
        SelectObject(dc, former);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // A copy would hold the same GDI handles and delete them a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    void Clear() {
        // GDI may batch its drawing, so it has to be flushed before the bits are touched directly;
        // otherwise earlier text could land on the cleared picture.
        GdiFlush();
        std::memset(bits, 0xFF, std::size_t{Width} * Height * 4);
    }
    std::vector<unsigned char> Pixels() const {
        GdiFlush();
        const auto* first = static_cast<const unsigned char*>(bits);
        // Returns a copy, so that one drawing can be kept while the same picture is cleared and
        // drawn on again.
        return {first, first + std::size_t{Width} * Height * 4};
    }
};

// The board's face at the first pixel size from 19 up whose advance GDI does not round: there
// DrawText's word break and the breaker measure the same line.
TEST(WordBreak, TheSharedLinesAreThoseDrawTextGivesWhereTheFaceKeepsThePitch) {
    Picture picture;
    const std::wstring face = FaceFor(std::string(testing::DesignNamed("StartMessage").Font.Family));
    int pixelSize = 0;
    HFONT font = nullptr;
    for (int size = 19; size <= 48 && pixelSize == 0; ++size) {
        // A negative height asks for the character height, the em, rather than the cell height, so
        // that `size` can be compared with the advances measured below.
        font =
            CreateFontW(-size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
        SelectObject(picture.dc, font);
        SIZE full{};
        SIZE half{};
        GetTextExtentPoint32W(picture.dc, L"あ", 1, &full);
        GetTextExtentPoint32W(picture.dc, L"1", 1, &half);
        // The doubled half-width advance is even, so an odd size never passes: 19 is refused and
        // 20 passes only with advances of 20 and 10. The font that passes stays selected for the
        // drawing below.
        if (full.cx == size && 2 * half.cx == size) {
            pixelSize = size;
        } else {
            // The refused font must be out of the context before it is deleted.
            SelectObject(picture.dc, GetStockObject(SYSTEM_FONT));
            DeleteObject(font);
        }
    }
    ASSERT_NE(pixelSize, 0) << "no size at which the face keeps its pitch";
    TEXTMETRICW metrics{};
    GetTextMetricsW(picture.dc, &metrics);

    struct Case {
        std::string_view text;
        int perLine;
    };
    // Each number is the line's width in full-width characters. The short texts put a bracket, a
    // punctuation mark, a small kana, a space or an unbroken run at the limit of 5: in the one
    // with digits, three kana and six half-width digits already take 6.
    std::vector<Case> cases{{testing::DesignNamed("StartMessage").Caption, 19},
                            {"あいうえ「お", 5},
                            {"あいうえお。か", 5},
                            {"あいうえお　か", 5},
                            {"あいうえ！！か", 5},
                            {"ありがとうぁ", 5},
                            {"あいう123456かき", 5},
                            {"ab cd efghij klm", 5}};
    for (const std::string_view comment : Comments) {
        cases.push_back({comment, 15});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const int width = c.perLine * pixelSize;
        ASSERT_LE(width, Picture::Width);
        const std::wstring text = Utf16(std::string(c.text));
        picture.Clear();
        RECT area{0, 0, width, Picture::Height};
        // DT_NOPREFIX keeps an ampersand from being taken as an underline mark. The area is as
        // tall as the picture, so the width alone decides the breaks.
        DrawTextW(picture.dc, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
        const std::vector<unsigned char> broken = picture.Pixels();

        picture.Clear();
        // Width and pitch are both in this picture's pixels here, whereas the board test passes
        // both in design units.
        const std::vector<std::string> lines = WrappedLines(c.text, width, pixelSize);
        std::string shown;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::wstring line = Utf16(lines[i]);
            // Lines are stacked by tmHeight from the top left corner, where DrawText starts too,
            // so equal breaks give equal pixels.
            TextOutW(picture.dc, 0, static_cast<int>(i) * metrics.tmHeight, line.c_str(),
                     static_cast<int>(line.size()));
            shown += "[" + lines[i] + "]";
        }
        // Compared inside EXPECT_TRUE so that a failure prints the lines and not two buffers of
        // 1,280,000 bytes.
        EXPECT_TRUE(picture.Pixels() == broken) << "DrawText breaks it otherwise than " << shown;
    }
    SelectObject(picture.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// Carries the wanted id into the enumeration callback and the match out; `found` stays null when
// no window has the id.
struct IdSearch {
    int id;
    HWND found;
};

BOOL CALLBACK NoteIfIdMatches(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<IdSearch*>(data);
    if (GetDlgCtrlID(child) == search->id) {
        search->found = child;
        // Ends the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows also visits windows nested inside children, so the control need not be a direct
// child of the form.
HWND ControlWithId(HWND form, int id) {
    IdSearch search{id, nullptr};
    EnumChildWindows(form, NoteIfIdMatches, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The subtraction needs DesignNamed to return a reference into the ControlDesigns array itself,
// not to a copy.
int DesignIndexOf(std::string_view name) {
    return static_cast<int>(&testing::DesignNamed(name) - ControlDesigns().data());
}

// Where the ink of each line of a label ends, read from the screen: one past its rightmost inked
// column, or 0 for a line with none; one line more than `lines`, which must have none.
std::vector<int> InkEnds(HWND label, TColor background, std::size_t lines) {
    // With a timeout of zero this returns at once, and it takes no message off the queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    RECT client{};
    GetClientRect(label, &client);
    POINT origin{0, 0};
    ClientToScreen(label, &origin);
    Picture picture;
    HDC screen = GetDC(nullptr);
    // Copies what the screen shows, so the label must be on screen and uncovered. The caller
    // checks first that it fits in a Picture.
    BitBlt(picture.dc, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    const HDC dc = GetDC(label);
    // The label's own font gives the line height at the current scale. It still belongs to the
    // label, so it is only deselected afterwards, not deleted.
    const HGDIOBJ former = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, former);
    ReleaseDC(label, dc);

    const std::vector<unsigned char> pixels = picture.Pixels();
    const auto inked = [&](int x, int y) {
        const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * Picture::Width + x) * 4];
        // The picture's bytes are blue, green, red; a TColor's red is its lowest byte.
        const TColor color = p[2] | (p[1] << 8) | (p[0] << 16);
        // Any difference from the background counts, so the blended edge pixels of smoothed text
        // are ink too.
        return color != background;
    };
    std::vector<int> ends(lines + 1, 0);
    for (std::size_t line = 0; line <= lines; ++line) {
        const int top = static_cast<int>(line) * metrics.tmHeight;
        // Rows below the label were not copied and would not hold its background colour, so the
        // scan stops at its bottom; a line wholly below it reports 0.
        for (int y = top; y < top + metrics.tmHeight && y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                if (inked(x, y) && x + 1 > ends[line]) {
                    ends[line] = x + 1;
                }
            }
        }
    }
    return ends;
}

using FormBoards = MadeForm;

TEST_F(FormBoards, PaintTheSharedLinesEachWholeWithinItsLabelAtEveryScale) {
    // InkEnds reads the screen, so the form has to be really shown.
    Remake(Showing::OnScreen);
    HWND form = form_->Handle();
    HDC screen = GetDC(nullptr);
    const int startDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const std::string comment(Comments[3]);
    struct Board {
        Control board;
        Control other;
        std::string_view label;
        std::string text;
    };
    const Board boards[] = {{Control::KokubanS, Control::KokubanE, "StartMessage",
                             std::string(testing::DesignNamed("StartMessage").Caption)},
                            {Control::KokubanE, Control::KokubanS, "KohyoMessage", comment}};
    form_->SetCaption(Control::KohyoMessage, comment);
    // The starting scale is checked without any message; the others are reached one after another
    // in the same window, so each change starts from the layout the last one left.
    for (const int dpi : {startDpi, 120, 144, 192}) {
        if (dpi != startDpi) {
            RECT place{};
            GetWindowRect(form, &place);
            // The form's present rectangle is passed as the suggested one, so the message proposes
            // no move or resize.
            SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
        }
        for (const Board& b : boards) {
            SCOPED_TRACE(std::string(b.label) + " at " + std::to_string(dpi) + " dpi");
            // The other board is hidden first so that it cannot cover the label being read.
            form_->SetVisible(b.other, false);
            form_->SetVisible(b.board, true);
            const ControlDesign& design = testing::DesignNamed(b.label);
            // A control's id is 1000 plus its index in the design table.
            HWND label = ControlWithId(form, 1000 + DesignIndexOf(b.label));
            ASSERT_NE(label, nullptr);
            // Has a pending repaint done now, before the pixels are read.
            UpdateWindow(form);
            RECT client{};
            GetClientRect(label, &client);
            ASSERT_LE(client.right, Picture::Width);
            ASSERT_LE(client.bottom, Picture::Height);
            // Width and pitch are the unscaled design values, so the same breaks are expected at
            // every scale.
            const std::vector<std::string> lines =
                WrappedLines(b.text, design.Place.Width, design.Font.PixelSize);
            const std::vector<int> ends = InkEnds(label, ShownColor(design), lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(lines[i]);
                const std::wstring units = Utf16(lines[i]);
                int halfEms = 0;
                for (const wchar_t unit : units) {
                    halfEms += HalfEmsOf(unit);
                }
                // With a pixel size of 20 at 144 dpi, a line of 15 characters of two half-ems each
                // has 30 half-ems: its last character begins at 28 * 20 * 144 / 192 = 420 and the
                // line ends at 450, so the ink must end above 420 and at most at 450. The line
                // must not be empty, as its last unit is read.
                const int lastBegins =
                    MulDiv(halfEms - HalfEmsOf(units.back()), design.Font.PixelSize * dpi, 2 * 96);
                // The last character inked, past where the one before it ended, and no further
                // than the line's pitch and the label allow.
                EXPECT_GT(ends[i], lastBegins);
                EXPECT_LE(ends[i], MulDiv(halfEms, design.Font.PixelSize * dpi, 2 * 96));
                EXPECT_LE(ends[i], client.right);
            }
            EXPECT_EQ(ends[lines.size()], 0) << "a line more than the breaker's";
        }
    }
}

} // namespace
} // namespace pokopon
