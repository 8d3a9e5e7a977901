#include "FormParts.h"
#include "Unit3.h"
#include "WrappedText.h"

#include "platform/win32/Win32Surface.h"

#include <algorithm>
#include <string>

using namespace pokopon;
using namespace pokopon::win32;

// Between the handlers GrImage holds what was presented, so the window paints from it, at the
// display's pixels: the field keeps no second picture. A field that nothing has been drawn on yet
// is all background, and its picture is left unwritten until then.
void TForm1::PaintPlayfield() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(handle_, &paint);
    const Playfield& field = logic_.Field();
    const Bitmap& picture = field.GrImage();
    const RECT& r = paint.rcPaint;
    const HBRUSH background = BrushFor(logic_.State().BackColor);
    if (field.Blank()) {
        FillRect(dc, &r, background);
        EndPaint(handle_, &paint);
        return;
    }
    // The update region clips the copy to what was asked for.
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, DeviceContextOf(picture.PlatformSurface()),
           r.left, r.top, SRCCOPY);
    // Beyond the picture (before the first show, or for a moment as the window grows): background.
    const RECT right{std::max(r.left, LONG{picture.Width()}), r.top, r.right, r.bottom};
    const RECT below{r.left, std::max(r.top, LONG{picture.Height()}), r.right, r.bottom};
    for (const RECT& rest : {right, below}) {
        if (rest.left < rest.right && rest.top < rest.bottom) {
            FillRect(dc, &rest, background);
        }
    }
    EndPaint(handle_, &paint);
}

void TForm1::PaintTextControl(HWND window, const TextControl& control) {
    const ControlDesign& design = *control.Design;
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT area{};
    GetClientRect(window, &area);
    FillRect(dc, &area, BrushFor(ShownColor(design)));
    if (design.Kind == ControlKind::Panel) {
        DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
    const std::wstring text = WindowText(window);
    const HGDIOBJ former = SelectObject(dc, control.Font);
    SetTextColor(dc, ColorRefOf(design.FontColor));
    SetBkMode(dc, TRANSPARENT);
    const TextLayout& layout = design.Layout;
    if (layout.WordWrap) {
        DrawWrappedText(dc, area, text, design, dpi_);
    } else {
        const UINT format = DT_NOPREFIX | DT_SINGLELINE | (layout.VerticalCentre ? DT_VCENTER : 0) |
                            (layout.Horizontal == HorizontalAlign::Centre ? DT_CENTER : DT_LEFT);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    }
    SelectObject(dc, former);
    EndPaint(window, &paint);
}

LRESULT TForm1::ControlColors(HWND child, HDC dc) {
    const int id = GetDlgCtrlID(child);
    const bool radioItem = id >= FirstRadioItemId && id < FirstRadioItemId + RadioGroup1ItemCount;
    const std::span<const ControlDesign> designs = ControlDesigns();
    const std::size_t index = static_cast<std::size_t>(id - FirstControlId);
    if (!radioItem && (id < FirstControlId || index >= designs.size())) {
        return 0;
    }
    const ControlDesign& design = radioItem ? DesignOf(Choice::RadioGroup1) : designs[index];
    const TColor background = ShownColor(design);
    SetTextColor(dc, ColorRefOf(design.FontColor));
    SetBkColor(dc, ColorRefOf(background));
    return reinterpret_cast<LRESULT>(BrushFor(background));
}
