/*
 * Turns the table of control designs into real windows, and makes the window classes, menu bar,
 * fonts and brushes they need. CreateControls builds what lies outside the settings panel;
 * FillSettingsPanel builds the panel's own children later, and only once. Both go through
 * CreateControl, which files a handle in windows_ under the control's place in the table, and both
 * then set the stacking order. Fonts and brushes are kept in caches that the controls share. A
 * window, menu or font that cannot be made ends in an Exception.
 */
#include "FormParts.h"
#include "Unit3.h"

#include "resource.h"

#include "platform/Exception.h"
#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Utf16.h"

#include <uxtheme.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace pokopon;
using namespace pokopon::win32;

namespace {

// Where the radio group's caption sits in its frame, in pixels at 96 dpi.
constexpr int RadioCaptionIndent = 8;
// Added to the caption's measured width, so that its label covers slightly more of the frame than
// the text itself.
constexpr int RadioCaptionPadding = 4;

} // namespace

namespace pokopon::win32 {

void RegisterClasses(WNDPROC formProc, WNDPROC textProc) {
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = formProc;
    form.hInstance = Instance();
    form.hIcon = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_POKOPON), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    form.hIconSm =
        static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_POKOPON), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.lpszClassName = FormClass;
    // A second form finds its classes registered.
    RegisterClassExW(&form);

    WNDCLASSEXW text{};
    text.cbSize = sizeof text;
    // Without this style Windows sends no double-click messages to the panels and labels.
    text.style = CS_DBLCLKS;
    text.lpfnWndProc = textProc;
    text.hInstance = Instance();
    text.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    text.lpszClassName = PanelClass;
    RegisterClassExW(&text);
    // Panels and labels differ only in class name, so the same structure is registered twice.
    text.lpszClassName = LabelClass;
    RegisterClassExW(&text);
}

// Never returns, so the code after a failed check may take its handle as valid.
[[noreturn]] void CannotCreate(std::string_view name) {
    throw Exception("cannot create the window of " + std::string(name) + " (error " +
                    std::to_string(GetLastError()) + ")");
}

// The menu bar of the design: its items, with no submenus.
HMENU MakeMenuBar() {
    HMENU bar = CreateMenu();
    if (bar == nullptr) {
        CannotCreate("MainMenu");
    }
    for (const MenuDesign& menu : MenuDesigns) {
        // The identifier carries the item's value: an item of value 2 gets 100 + 2 = 102.
        const UINT_PTR id = FirstMenuId + static_cast<UINT_PTR>(menu.Item);
        const UINT state = menu.Enabled ? MF_ENABLED : MF_GRAYED;
        if (AppendMenuW(bar, MF_STRING | state, id, Utf16(std::string(menu.Caption)).c_str()) == FALSE) {
            // The bar belongs to no window yet, so nothing else would free it once the exception
            // leaves.
            DestroyMenu(bar);
            CannotCreate(menu.Name);
        }
    }
    return bar;
}

} // namespace pokopon::win32

void TForm1::CreateControls() {
    const std::span<const ControlDesign> designs = ControlDesigns();
    // Sized for the whole table up front, so a place in the design is also an index here. An entry
    // stays null for an image, and for a panel child until the panel is filled.
    windows_.assign(designs.size(), nullptr);
    placesInUnits_.assign(designs.size(), POINT{});
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].Parent != DesignParent::SetteiPanel) {
            CreateControl(i, designs[i]);
        } else if (const auto* edit = std::get_if<Edit>(&designs[i].Role)) {
            // The edit has no window yet, so its text is held here until FillSettingsPanel hands
            // it over.
            editTexts_[static_cast<std::size_t>(*edit)] = designs[i].Caption;
        }
    }
    StackFormControls();
}

void TForm1::FillSettingsPanel() {
    if (panelFilled_) {
        return;
    }
    // Set before any window is made, so a call arriving during the work returns at once instead of
    // making the controls twice.
    panelFilled_ = true;
    // A timer repeats until it is killed, and the panel needs filling only once, whoever asked
    // first.
    KillTimer(handle_, FillPanelTimer);
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].Parent == DesignParent::SetteiPanel) {
            CreateControl(i, designs[i]);
        }
    }
    StackPanelControls();
    // The edits were just created with the design's captions; the held texts, which may have
    // changed since, replace them.
    for (int edit = 0; edit < EditCount; ++edit) {
        SetEditText(static_cast<Edit>(edit), editTexts_[static_cast<std::size_t>(edit)]);
    }
    SetItemIndex(itemIndex_);
}

void TForm1::CreateControl(std::size_t index, const ControlDesign& design) {
    // Kept unscaled, and before the return below, so that images have a place too though they get
    // no window.
    placesInUnits_[index] = {design.Place.Left, design.Place.Top};
    if (design.Kind == ControlKind::Image) {
        return;
    }
    // A parent that is itself a control must already have its window, so the table has to list it
    // before its children.
    HWND parent = design.Parent == DesignParent::Form ? handle_ : WindowOf(ControlOf(design.Parent));
    const int left = Scaled(design.Place.Left);
    const int top = Scaled(design.Place.Top);
    const int width = Scaled(design.Place.Width);
    const int height = Scaled(design.Place.Height);
    const std::wstring caption = Utf16(std::string(design.Caption));
    // Siblings overlap here, as the settings panel does the boards, so each must leave out the
    // area of those above it when it paints.
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (design.Visible ? WS_VISIBLE : 0);
    const HFONT font = FontFor(design.Font);
    // The child's identifier is 1000 plus its place in the table, so place 3 gives 1003;
    // ControlColors subtracts to find the design again.
    const auto create = [&](DWORD exStyle, const wchar_t* windowClass, DWORD style, const wchar_t* text,
                            void* data = nullptr) {
        HWND window =
            CreateWindowExW(exStyle, windowClass, text, child | style, left, top, width, height, parent,
                            ChildId(FirstControlId + static_cast<int>(index)), Instance(), data);
        if (window == nullptr) {
            CannotCreate(design.Name);
        }
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return window;
    };

    HWND window = nullptr;
    switch (design.Kind) {
    case ControlKind::Panel:
    case ControlKind::Label: {
        // The window is given a raw pointer to this object, which is therefore allocated on its
        // own: its address holds when textControls_ grows.
        auto& control =
            textControls_.emplace_back(std::make_unique<TextControl>(TextControl{this, &design, font}));
        const bool panel = design.Kind == ControlKind::Panel;
        // The settings panel hosts controls that take the focus: Tab moves among them.
        const DWORD exStyle = design.Role == DesignRole{Control::SetteiPanel} ? WS_EX_CONTROLPARENT : 0;
        // Not clipping its children: a group box paints only its frame and caption, so the panel
        // must paint beneath it.
        window = create(exStyle, panel ? PanelClass : LabelClass, 0, caption.c_str(), control.get());
        break;
    }
    case ControlKind::Edit:
        // WS_GROUP on each control outside the radio items ends their group, so the arrow keys
        // stay among the items.
        window = create(WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, caption.c_str());
        break;
    case ControlKind::RadioGroup: {
        // The group box draws its caption in its own colour, whatever the parent asks for: the
        // caption is a label of the design's colour over the gap in its frame.
        window = create(0, L"BUTTON", BS_GROUPBOX, L"");
        auto& label =
            textControls_.emplace_back(std::make_unique<TextControl>(TextControl{this, &design, font}));
        // Created with no size, since that depends on the measured text; PlaceRadioGroup sets it
        // below.
        radioGroupCaption_ = CreateWindowExW(0, LabelClass, caption.c_str(), child, 0, 0, 0, 0, parent,
                                             nullptr, Instance(), label.get());
        if (radioGroupCaption_ == nullptr) {
            CannotCreate(design.Name);
        }
        // The items are the group box's siblings: a group box passes no notifications on.
        for (int i = 0; i < RadioGroup1ItemCount; ++i) {
            // Only the first item opens a group and is a tab stop: the items then act as one set,
            // in which checking one clears the others.
            HWND item = CreateWindowExW(0, L"BUTTON", Utf16(std::string(RadioGroup1Item(i))).c_str(),
                                        child | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), 0,
                                        0, 0, 0, parent, ChildId(FirstRadioItemId + i), Instance(), nullptr);
            if (item == nullptr) {
                CannotCreate(design.Name);
            }
            // A visual style draws the items' text in its own colour; the design's teal needs the
            // classic look.
            SetWindowTheme(item, L"", L"");
            radioItems_[static_cast<std::size_t>(i)] = item;
        }
        // Needs the caption and the items to exist already, as it sends each its font and
        // position.
        PlaceRadioGroup(design, font);
        break;
    }
    case ControlKind::Button:
        window = create(0, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, caption.c_str());
        break;
    case ControlKind::CheckBox:
        window = create(0, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, caption.c_str());
        break;
    case ControlKind::Image:
        break;
    }
    // For a radio group this is the frame alone; its caption and items are kept in their own
    // members.
    windows_[index] = window;
}

// Where controls overlap, the order is set here rather than left to creation. On the form the
// later lies above the earlier, so that the settings panel covers the boards; inside a panel the
// keyboard order is the order from the top, which the dialog navigation follows, and the rest lie
// below.
void TForm1::StackFormControls() {
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].Parent == DesignParent::Form && windows_[i] != nullptr) {
            // Each window goes above those raised before it: A, B, C in the table end with C on
            // top.
            SetWindowPos(windows_[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void TForm1::StackPanelControls() {
    std::vector<HWND> fromTop;
    for (const ControlDesign* design : KeyboardOrder()) {
        if (design->Kind == ControlKind::RadioGroup) {
            // The items stand in for their group here; the frame is left out of the list and so
            // stays beneath.
            fromTop.insert(fromTop.end(), radioItems_.begin(), radioItems_.end());
        } else {
            // KeyboardOrder's pointers must point into the design table itself, since the
            // subtraction yields the index.
            fromTop.push_back(windows_[static_cast<std::size_t>(design - ControlDesigns().data())]);
        }
    }
    // The radio group's caption lies over its frame.
    fromTop.push_back(radioGroupCaption_);
    // The first window goes to the top and each later one directly below its predecessor, so the
    // list reads from the top down.
    HWND above = HWND_TOP;
    for (HWND window : fromTop) {
        SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = window;
    }
}

void TForm1::PlaceRadioGroup(const ControlDesign& design, HFONT font) {
    const int left = Scaled(design.Place.Left);
    const int top = Scaled(design.Place.Top);
    const std::wstring caption = Utf16(std::string(design.Caption));
    HDC screen = GetDC(nullptr);
    const HGDIOBJ former = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SIZE captionSize{};
    GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &captionSize);
    // The font is shared through the cache, so it must not stay selected in a device context that
    // is given back.
    SelectObject(screen, former);
    ReleaseDC(nullptr, screen);
    constexpr UINT Placed = SWP_NOZORDER | SWP_NOACTIVATE;
    SendMessageW(radioGroupCaption_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // At 96 dpi a caption measuring 40 pixels gets a label 44 wide, starting 8 pixels inside the
    // frame's left edge.
    SetWindowPos(radioGroupCaption_, nullptr, left + Scaled(RadioCaptionIndent), top,
                 captionSize.cx + Scaled(RadioCaptionPadding), metrics.tmHeight, Placed);
    const TSize group{Scaled(design.Place.Width), Scaled(design.Place.Height)};
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        HWND item = radioItems_[static_cast<std::size_t>(i)];
        // The place is relative to the group, but the items are the frame's siblings, so the
        // group's own left and top are added below.
        const TRect place = RadioItemPlace(i, RadioGroup1ItemCount, group, metrics.tmHeight);
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        SetWindowPos(item, nullptr, left + place.Left, top + place.Top, place.Width(), place.Height(),
                     Placed);
    }
}

HFONT TForm1::FontFor(const FontSpec& spec) {
    // The key is the unscaled spec while the font is made at the scaled size, so an entry fits
    // only the scale it was made at. Callers share the handle and must not delete it.
    const auto made =
        std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& f) { return f.first == spec; });
    if (made != fonts_.end()) {
        return made->second;
    }
    // A negative height asks for the character height, the design's pixel size.
    HFONT font = CreateFontW(-Scaled(spec.PixelSize), 0, 0, 0, spec.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, FaceFor(spec.Family).c_str());
    if (font == nullptr) {
        throw Exception("cannot make the font " + spec.Family);
    }
    fonts_.emplace_back(spec, font);
    return font;
}

HBRUSH TForm1::BrushFor(TColor color) {
    if (IsSystemColor(color)) {
        // Windows owns the system colours' brushes and they must not be deleted, so they stay out
        // of brushes_.
        return GetSysColorBrush(SystemColorIndex(color));
    }
    // The first use of a colour adds a null entry, filled just below; if making the brush fails,
    // the entry stays null and the next call tries again.
    auto& brush = brushes_[color];
    if (brush == nullptr) {
        brush = CreateSolidBrush(ColorRefOf(color));
    }
    return brush;
}
