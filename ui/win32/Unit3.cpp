#include "Unit3.h"

#include "resource.h"

#include "platform/Exception.h"
#include "platform/ExceptionBox.h"
#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Surface.h"
#include "ui/shared/KeyRoute.h"

#include <imm.h>
#include <uxtheme.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace pokopon;

namespace {

constexpr const wchar_t* FormClass = L"TForm1";
constexpr const wchar_t* PanelClass = L"TPanel";
constexpr const wchar_t* LabelClass = L"TLabel";

// Command identifiers: a menu item's from its place on the menu bar; a child window's from the
// control's place in the design, and the radio group's items. All stay clear of IDOK and IDCANCEL,
// which IsDialogMessage sends for Enter and Escape.
constexpr int FirstMenuId = 100;
constexpr int FirstControlId = 1000;
constexpr int FirstRadioItemId = 2000;

// The timer that fills the settings panel: a timer's message comes after every pending paint.
constexpr UINT_PTR FillPanelTimer = 1;

constexpr int DesignDpi = 96;
// Where the radio group's caption sits in its frame, in pixels at 96 dpi.
constexpr int RadioCaptionIndent = 8;
constexpr int RadioCaptionPadding = 4;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

// The scale of the monitor the window is on; the system's for no window yet.
int DpiOf(HWND window) {
    // GetDpiForWindow came with Windows 10 1607; before it, the screen's logical pixels per inch,
    // the system's scale, which is the only one Windows 7 and 8 have.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll"); user32 != nullptr && window != nullptr) {
        if (FARPROC proc = GetProcAddress(user32, "GetDpiForWindow")) {
            if (const UINT dpi =
                    reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(proc))(window);
                dpi != 0) {
                return static_cast<int>(dpi);
            }
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

COLORREF ColorRefOf(TColor color) {
    // TColor and COLORREF share the layout 0x00BBGGRR.
    return IsSystemColor(color) ? GetSysColor(SystemColorIndex(color)) : static_cast<COLORREF>(color);
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

KeyPress KeyOf(WPARAM key, bool alt) {
    return {static_cast<std::uint16_t>(key), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, alt};
}

HMENU ChildId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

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
    text.style = CS_DBLCLKS;
    text.lpfnWndProc = textProc;
    text.hInstance = Instance();
    text.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    text.lpszClassName = PanelClass;
    RegisterClassExW(&text);
    text.lpszClassName = LabelClass;
    RegisterClassExW(&text);
}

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
        const UINT_PTR id = FirstMenuId + static_cast<UINT_PTR>(menu.Item);
        const UINT state = menu.Enabled ? MF_ENABLED : MF_GRAYED;
        if (AppendMenuW(bar, MF_STRING | state, id, Utf16(std::string(menu.Caption)).c_str()) == FALSE) {
            DestroyMenu(bar);
            CannotCreate(menu.Name);
        }
    }
    return bar;
}

} // namespace

TForm1::TForm1() : FormServices(logic_) {
    dpi_ = DpiOf(nullptr);
    RegisterClasses(FormProc, TextControlProc);
    const FormDesign& design = Form1Design();
    menu_ = MakeMenuBar();
    // The window owns its menu bar from here on, and destroys it with itself.
    CreateWindowExW(0, FormClass, Utf16(std::string(design.Caption)).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, Scaled(design.Place.Left),
                    Scaled(design.Place.Top), Scaled(design.Place.Width), Scaled(design.Place.Height),
                    nullptr, menu_, Instance(), this);
    if (handle_ == nullptr) {
        DestroyMenu(menu_);
        CannotCreate("Form1");
    }
    dpi_ = DpiOf(handle_);
    // The window takes the game's keys as virtual-key codes; an input method must leave them alone.
    // The edits keep theirs.
    ImmAssociateContextEx(handle_, nullptr, 0);
    CreateControls();
}

TForm1::~TForm1() {
    if (IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    for (const auto& [spec, font] : fonts_) {
        DeleteObject(font);
    }
    for (const auto& [color, brush] : brushes_) {
        DeleteObject(brush);
    }
}

void TForm1::Show() {
    // The restored size is the work area too: the form is aligned to fill it.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SetWindowPos(handle_, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(handle_, SW_SHOWMAXIMIZED);
    FormShow();
    // The settings panel is hidden in the first picture, and its 17 controls cost a tenth of the
    // start-up under Wine: they are made when the picture is on the screen.
    if (!panelFilled_) {
        SetTimer(handle_, FillPanelTimer, 0, nullptr);
    }
}

void TForm1::FormShow() {
    RECT client{};
    GetClientRect(handle_, &client);
    clientArea_ = {client.right, client.bottom};
    shown_ = true;
    untouched_ = true;
    logic_.FormShow(InUnits(clientArea_), Scale(dpi_));
}

ControlSize TForm1::InUnits(ControlSize pixels) const {
    const Scale scale(dpi_);
    return {scale.Units(pixels.Width), scale.Units(pixels.Height)};
}

bool TForm1::IsPanelMessage(MSG& message) {
    HWND panel = WindowOf(Control::SetteiPanel);
    if (!IsWindowVisible(panel)) {
        return false;
    }
    HWND focus = GetFocus();
    // The window keeps the focus when the panel opens: Tab from it enters the panel at its first
    // control, Shift+Tab at its last.
    if (focus == handle_ && message.message == WM_KEYDOWN &&
        RouteKey(KeyOf(message.wParam, false), KeyFocus::Window, InGame()) == KeyRoute::Platform &&
        message.wParam == VK_TAB) {
        if (HWND first = GetNextDlgTabItem(panel, nullptr, GetKeyState(VK_SHIFT) < 0)) {
            SetFocus(first);
        }
        return true;
    }
    // So do the mnemonics of its buttons, Alt+Y and Alt+C, with the focus on the window.
    if (focus == handle_ && message.hwnd == handle_ && message.message == WM_SYSCHAR) {
        MSG forPanel = message;
        forPanel.hwnd = panel;
        if (IsDialogMessageW(panel, &forPanel)) {
            return true;
        }
    }
    const bool onButton = focus != nullptr && (focus == WindowAt(IndexOf(Button::SetteiButton)) ||
                                               focus == WindowAt(IndexOf(Button::CancelButton)));
    if (onButton && message.message == WM_KEYDOWN &&
        RouteKey(KeyOf(message.wParam, false), KeyFocus::Button, InGame()) == KeyRoute::PressButton) {
        SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    }
    return IsDialogMessageW(panel, &message);
}

// ---- creating the controls --------------------------------------------------------------------

void TForm1::CreateControls() {
    const std::span<const ControlDesign> designs = ControlDesigns();
    windows_.assign(designs.size(), nullptr);
    placesInUnits_.assign(designs.size(), POINT{});
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].Parent != DesignParent::SetteiPanel) {
            CreateControl(i, designs[i]);
        } else if (const auto* edit = std::get_if<Edit>(&designs[i].Role)) {
            editTexts_[static_cast<std::size_t>(*edit)] = designs[i].Caption;
        }
    }
    StackFormControls();
}

void TForm1::FillSettingsPanel() {
    if (panelFilled_) {
        return;
    }
    panelFilled_ = true;
    KillTimer(handle_, FillPanelTimer);
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].Parent == DesignParent::SetteiPanel) {
            CreateControl(i, designs[i]);
        }
    }
    StackPanelControls();
    for (int edit = 0; edit < EditCount; ++edit) {
        SetEditText(static_cast<Edit>(edit), editTexts_[static_cast<std::size_t>(edit)]);
    }
    SetItemIndex(itemIndex_);
}

void TForm1::CreateControl(std::size_t index, const ControlDesign& design) {
    placesInUnits_[index] = {design.Place.Left, design.Place.Top};
    if (design.Kind == ControlKind::Image) {
        return;
    }
    HWND parent = design.Parent == DesignParent::Form ? handle_ : WindowOf(ControlOf(design.Parent));
    const int left = Scaled(design.Place.Left);
    const int top = Scaled(design.Place.Top);
    const int width = Scaled(design.Place.Width);
    const int height = Scaled(design.Place.Height);
    const std::wstring caption = Utf16(std::string(design.Caption));
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (design.Visible ? WS_VISIBLE : 0);
    const HFONT font = FontFor(design.Font);
    const auto create = [&](DWORD exStyle, const wchar_t* windowClass, DWORD style, const wchar_t* text,
                            void* data = nullptr) {
        HWND window = CreateWindowExW(exStyle, windowClass, text, child | style, left, top, width, height,
                                      parent, ChildId(FirstControlId + static_cast<int>(index)), Instance(), data);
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
        window = create(WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, caption.c_str());
        break;
    case ControlKind::RadioGroup: {
        // The group box draws its caption in its own colour, whatever the parent asks for: the
        // caption is a label of the design's colour over the gap in its frame.
        window = create(0, L"BUTTON", BS_GROUPBOX, L"");
        auto& label =
            textControls_.emplace_back(std::make_unique<TextControl>(TextControl{this, &design, font}));
        radioGroupCaption_ = CreateWindowExW(0, LabelClass, caption.c_str(), child, 0, 0, 0, 0, parent,
                                             nullptr, Instance(), label.get());
        if (radioGroupCaption_ == nullptr) {
            CannotCreate(design.Name);
        }
        // The items are the group box's siblings: a group box passes no notifications on.
        for (int i = 0; i < RadioGroup1ItemCount; ++i) {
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
            SetWindowPos(windows_[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void TForm1::StackPanelControls() {
    std::vector<HWND> fromTop;
    for (const ControlDesign* design : KeyboardOrder()) {
        if (design->Kind == ControlKind::RadioGroup) {
            fromTop.insert(fromTop.end(), radioItems_.begin(), radioItems_.end());
        } else {
            fromTop.push_back(windows_[static_cast<std::size_t>(design - ControlDesigns().data())]);
        }
    }
    // The radio group's caption lies over its frame.
    fromTop.push_back(radioGroupCaption_);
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
    SelectObject(screen, former);
    ReleaseDC(nullptr, screen);
    constexpr UINT Placed = SWP_NOZORDER | SWP_NOACTIVATE;
    SendMessageW(radioGroupCaption_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowPos(radioGroupCaption_, nullptr, left + Scaled(RadioCaptionIndent), top,
                 captionSize.cx + Scaled(RadioCaptionPadding), metrics.tmHeight, Placed);
    const TSize group{Scaled(design.Place.Width), Scaled(design.Place.Height)};
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        HWND item = radioItems_[static_cast<std::size_t>(i)];
        const TRect place = RadioItemPlace(i, RadioGroup1ItemCount, group, metrics.tmHeight);
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        SetWindowPos(item, nullptr, left + place.Left, top + place.Top, place.Width(), place.Height(),
                     Placed);
    }
}

void TForm1::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    // The controls first, in the fonts of the new scale; the former fonts go once nothing uses them.
    std::vector<std::pair<FontSpec, HFONT>> former = std::exchange(fonts_, {});
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const ControlDesign& design = designs[i];
        if (windows_[i] == nullptr) {
            continue;
        }
        const HFONT font = FontFor(design.Font);
        SendMessageW(windows_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        const POINT at = placesInUnits_[i];
        SetWindowPos(windows_[i], nullptr, Scaled(at.x), Scaled(at.y), Scaled(design.Place.Width),
                     Scaled(design.Place.Height), SWP_NOZORDER | SWP_NOACTIVATE);
        if (design.Kind == ControlKind::RadioGroup) {
            PlaceRadioGroup(design, font);
        }
    }
    for (const auto& [spec, font] : former) {
        DeleteObject(font);
    }
    // Then the window where Windows suggests, and the rules told of the scale once, with the
    // client area it leaves, rather than of a resize first.
    rescaling_ = true;
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    rescaling_ = false;
    RECT client{};
    GetClientRect(handle_, &client);
    clientArea_ = {client.right, client.bottom};
    if (shown_) {
        logic_.ScaleChanged(InUnits(clientArea_), Scale(dpi_));
    }
    InvalidateRect(handle_, nullptr, FALSE);
}

int TForm1::Scaled(int designPixels) const {
    return MulDiv(designPixels, dpi_, DesignDpi);
}

HFONT TForm1::FontFor(const FontSpec& spec) {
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
        return GetSysColorBrush(SystemColorIndex(color));
    }
    auto& brush = brushes_[color];
    if (brush == nullptr) {
        brush = CreateSolidBrush(ColorRefOf(color));
    }
    return brush;
}

// ---- controls ---------------------------------------------------------------------------------

HWND TForm1::WindowAt(std::size_t index) {
    if (ControlDesigns()[index].Parent == DesignParent::SetteiPanel) {
        FillSettingsPanel();
    }
    return windows_.at(index);
}

HWND TForm1::WindowOf(Control control) {
    return WindowAt(IndexOf(control));
}

void TForm1::SetCaption(Control control, const std::string& caption) {
    SetWindowTextW(WindowOf(control), Utf16(caption).c_str());
}

void TForm1::SetVisible(Control control, bool visible) {
    if (control == Control::SetteiPanel && visible) {
        FillSettingsPanel();
    }
    // The focus stays where it is: a click or Tab gives a control of the shown panel the focus.
    ShowWindow(WindowOf(control), visible ? SW_SHOWNA : SW_HIDE);
}

void TForm1::Move(Control control, int left, int top) {
    const std::size_t index = IndexOf(control);
    placesInUnits_[index] = {left, top};
    SetWindowPos(WindowAt(index), nullptr, Scaled(left), Scaled(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The rules place and measure the controls in the form's units, as it was designed.
ControlSize TForm1::SizeOf(Control control) {
    RECT r{};
    GetWindowRect(WindowOf(control), &r);
    return InUnits({r.right - r.left, r.bottom - r.top});
}

std::string TForm1::EditText(Edit edit) {
    if (!panelFilled_) {
        return editTexts_[static_cast<std::size_t>(edit)];
    }
    return Utf8(WindowText(WindowAt(IndexOf(edit))));
}

void TForm1::SetEditText(Edit edit, const std::string& text) {
    if (!panelFilled_) {
        editTexts_[static_cast<std::size_t>(edit)] = text;
        return;
    }
    SetWindowTextW(WindowAt(IndexOf(edit)), Utf16(text).c_str());
}

int TForm1::CharacterSetIndex() {
    if (!panelFilled_) {
        return itemIndex_;
    }
    const auto checked = std::find_if(radioItems_.begin(), radioItems_.end(), [](HWND item) {
        return SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
    });
    return checked == radioItems_.end() ? -1 : static_cast<int>(checked - radioItems_.begin());
}

void TForm1::SetItemIndex(int index) {
    if (!panelFilled_) {
        itemIndex_ = index;
        return;
    }
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        SendMessageW(radioItems_[static_cast<std::size_t>(i)], BM_SETCHECK,
                     i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    KeepTabStopOnCheckedItem();
}

void TForm1::KeepTabStopOnCheckedItem() {
    // Tab enters the group at its checked item, as in a dialog; at the first when none is checked.
    const int checked = std::max(CharacterSetIndex(), 0);
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        HWND item = radioItems_[static_cast<std::size_t>(i)];
        const LONG_PTR style = GetWindowLongPtrW(item, GWL_STYLE);
        SetWindowLongPtrW(item, GWL_STYLE, i == checked ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

bool TForm1::SoundsOn() {
    // Made unticked.
    if (!panelFilled_) {
        return false;
    }
    return SendMessageW(WindowAt(IndexOf(Choice::SakebiCheckBox)), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::SetMenuEnabled(Menu item, bool enabled) {
    EnableMenuItem(menu_, static_cast<UINT>(FirstMenuId + static_cast<int>(item)),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(handle_);
}

void TForm1::RepaintPlayfield(const TRegion& changed) {
    // The picture covers what it repaints: nothing needs erasing first.
    for (const TRect& r : changed) {
        const RECT area{r.Left, r.Top, r.Right, r.Bottom};
        InvalidateRect(handle_, &area, FALSE);
    }
}

void TForm1::FocusWindow() {
    SetFocus(handle_);
}

void TForm1::Quit() {
    ExitProcess(0);
}

// ---- painting ---------------------------------------------------------------------------------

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
    UINT format = DT_NOPREFIX | (layout.Horizontal == HorizontalAlign::Centre ? DT_CENTER : DT_LEFT);
    if (layout.WordWrap) {
        // Japanese has no spaces to break at: as in an edit control, a line breaks where it is full.
        format |= DT_WORDBREAK | DT_EDITCONTROL;
    } else {
        format |= DT_SINGLELINE | (layout.VerticalCentre ? DT_VCENTER : 0);
    }
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    SelectObject(dc, former);
    EndPaint(window, &paint);
}

// ---- events -----------------------------------------------------------------------------------

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    // The handlers stop their own exceptions; this is the last net, since no C++ exception may
    // unwind through the frames of Windows' message dispatch.
    try {
        return form->FormMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(""));
    }
    return 0;
}

LRESULT TForm1::FormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintPlayfield();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == FillPanelTimer) {
            FillSettingsPanel();
            return 0;
        }
        break;
    case WM_SIZE:
        if (shown_ && !rescaling_ && wParam != SIZE_MINIMIZED) {
            const ControlSize client{LOWORD(lParam), HIWORD(lParam)};
            if (client == clientArea_) {
                return 0;
            }
            // A window manager may still size the window after ShowWindow has returned (Wine's
            // keeps a maximised window's borders on the screen). Until the player first acts, the
            // first show's layout is made again for the size the window ends with.
            if (untouched_) {
                FormShow();
            } else {
                clientArea_ = client;
                logic_.ClientAreaResized(InUnits(client));
            }
        }
        return 0;
    case WM_KEYDOWN:
        if (RouteKey(KeyOf(wParam, false), KeyFocus::Window, InGame()) == KeyRoute::Game) {
            logic_.FormKeyDown(static_cast<std::uint16_t>(wParam));
        }
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        if (SysKey(message, wParam)) {
            return 0;
        }
        break;
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE: {
        HWND focus = GetFocus();
        if (LOWORD(wParam) == WA_INACTIVE) {
            focusBeforeDeactivation_ = IsChild(handle_, focus) ? focus : nullptr;
            break;
        }
        // Back from a message box or another program, the focus goes where it was; the default
        // would take it from the settings panel's controls to the window itself.
        if (focusBeforeDeactivation_ != nullptr && IsWindowVisible(focusBeforeDeactivation_)) {
            SetFocus(focusBeforeDeactivation_);
            return 0;
        }
        if (IsChild(handle_, focus) && IsWindowVisible(focus)) {
            return 0;
        }
        break;
    }
    case WM_CLOSE:
        logic_.FormClose([this] { DestroyWindow(handle_); });
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

bool TForm1::SysKey(UINT message, WPARAM key) {
    // The system keys are the menu bar's: the default procedure opens it for Alt's release, for F10
    // and for the character of Alt with a letter. A key that the game takes keeps it shut.
    if (message == WM_SYSCHAR) {
        return InGame();
    }
    if (RouteKey(KeyOf(key, true), KeyFocus::Window, InGame()) != KeyRoute::Game) {
        return false;
    }
    if (message == WM_SYSKEYDOWN) {
        logic_.FormKeyDown(static_cast<std::uint16_t>(key));
    }
    return true;
}

void TForm1::Command(int id, int notification) {
    if (id >= FirstMenuId && id < FirstMenuId + MenuCount) {
        untouched_ = false;
        logic_.MenuClick(static_cast<Menu>(id - FirstMenuId));
        return;
    }
    if (notification != BN_CLICKED) {
        return;
    }
    if (id >= FirstRadioItemId && id < FirstRadioItemId + RadioGroup1ItemCount) {
        KeepTabStopOnCheckedItem();
        return;
    }
    const std::span<const ControlDesign> designs = ControlDesigns();
    const std::size_t index = static_cast<std::size_t>(id - FirstControlId);
    if (id < FirstControlId || index >= designs.size()) {
        return;
    }
    const DesignRole& role = designs[index].Role;
    if (const auto* button = std::get_if<Button>(&role)) {
        logic_.ButtonClick(*button);
    } else if (role == DesignRole{Choice::SakebiCheckBox}) {
        SakebiCheckBoxChanged();
    }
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

LRESULT CALLBACK TForm1::TextControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* control = reinterpret_cast<TextControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (control == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return control->Form->TextControlMessage(window, *control, message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(""));
    }
    return 0;
}

LRESULT TForm1::TextControlMessage(HWND window, TextControl& control, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintTextControl(window, control);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, FALSE);
        return result;
    }
    case WM_SETFONT:
        control.Font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) {
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(control.Font);
    case WM_LBUTTONDBLCLK:
        if (control.Design->Role == DesignRole{Control::TimePanel}) {
            logic_.TimePanelDblClick();
        }
        return 0;
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (const LRESULT brush =
                ControlColors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
            return brush;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
