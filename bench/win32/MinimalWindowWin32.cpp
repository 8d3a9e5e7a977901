// minimal-window-win32: the yardstick for the game's start-up and memory on Windows. The least a
// Win32 program does to put a window on the screen: one plain window of its own class, filling
// the work area as the game's does (placed over it, then shown maximised), its background painted
// by the system. Statically linked, as the game is, with nothing of the game in it; it stays until
// it is ended, or for ten seconds.
//
// With --text the window also shows what the game's first picture shows in text, and no more: a
// menu bar with its three captions and one panel with the start board's two captions, in the face
// and size the game asks for. The game's start-up against this one is what its own code costs
// beyond drawing that text.
//
//   minimal-window-win32 [--text]
#include <windows.h>

#include <cwchar>
#include <initializer_list>

namespace {

constexpr UINT_PTR EndTimer = 1;
constexpr int BoardWidth = 433;
constexpr int BoardHeight = 233;
constexpr COLORREF Maroon = RGB(0x80, 0, 0);

HFONT boardFont = nullptr;

void PaintBoard(HWND board) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(board, &paint);
    RECT area{};
    GetClientRect(board, &area);
    HBRUSH background = CreateSolidBrush(Maroon);
    FillRect(dc, &area, background);
    DeleteObject(background);
    DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    const HGDIOBJ former = SelectObject(dc, boardFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xFF, 0xFF, 0));
    RECT heading{40, 32, 393, 51};
    DrawTextW(dc, L"◎◎◎◎◎◎ ぽこぽん ◎◎◎◎◎◎", -1, &heading,
              DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    RECT message{40, 72, 401, 209};
    DrawTextW(
        dc,
        L"　これは、モグラたたきのゲームです。次々と現われるモグラさんたちの胸に表示されるアルファベット"
        L"を、キーボードから入力してください。できるだけ速く正確に入力するほど得点がアップします。それで"
        L"はがんばってね。",
        -1, &message, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    SelectObject(dc, former);
    EndPaint(board, &paint);
}

LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintBoard(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

ATOM MakeClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

HMENU MenuBar() {
    HMENU bar = CreateMenu();
    UINT_PTR id = 100;
    for (const wchar_t* caption : {L"設定(&C)", L"開始(&S)", L"終了(&Q)"}) {
        AppendMenuW(bar, MF_STRING, id++, caption);
    }
    return bar;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    const bool withText = std::wcsstr(commandLine, L"--text") != nullptr;
    MakeClass(L"MinimalWindow", WindowProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    HWND window =
        CreateWindowExW(0, L"MinimalWindow", L"minimal-window-win32", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                        withText ? MenuBar() : nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SetWindowPos(window, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (withText) {
        boardFont = CreateFontW(-19, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, L"HG創英角ﾎﾟｯﾌﾟ体");
        MakeClass(L"MinimalBoard", BoardProc, nullptr);
        RECT client{};
        GetClientRect(window, &client);
        CreateWindowExW(0, L"MinimalBoard", L"", WS_CHILD | WS_VISIBLE, (client.right - BoardWidth) / 2,
                        (client.bottom - BoardHeight) / 2, BoardWidth, BoardHeight, window, nullptr, instance,
                        nullptr);
    }
    ShowWindow(window, SW_SHOWMAXIMIZED);
    SetTimer(window, EndTimer, 10000, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
