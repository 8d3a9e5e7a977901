/*
 * Starts the program: a display problem ends it with 1 before any window exists; otherwise the
 * form is shown and messages are pumped until it closes.
 */
#include "Desktop.h"
#include "Unit3.h"

#include "platform/Exception.h"
#include "platform/ExceptionBox.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (const std::optional<pokopon::DesktopProblem> problem = pokopon::DisplayProblem()) {
        pokopon::Tell(*problem);
        return 1;
    }
    try {
        // The manifest asks for the controls of Common Controls 6; the library must be loaded for
        // them to be the ones created.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);

        TForm1 Form1;
        Form1.Show();
        // Unlike a display problem, this one is only reported, and the program goes on.
        if (const std::optional<pokopon::DesktopProblem> problem = pokopon::TextProblem()) {
            pokopon::Tell(*problem);
        }
        MSG message{};
        // GetMessageW returns 0 for the WM_QUIT that the form posts when destroyed, and -1 on
        // failure; both end the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // The panel goes first, and what it handled is not dispatched again.
            if (Form1.IsPanelMessage(message)) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    } catch (const std::exception& error) {
        pokopon::ShowException(error);
    } catch (...) {
        pokopon::ShowException(pokopon::Exception(""));
    }
    return 0;
}
