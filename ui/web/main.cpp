// The page's entry points: main makes the form; the page's script calls the rest with its events.
#include "Unit3.h"

#include "platform/ExceptionBox.h"
#include "ui/shared/OneLineText.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The form lives as long as the page: main returns and the page's events go on.
std::unique_ptr<TForm1> Form1;

template <class Event> void ToForm(Event&& event) {
    pokopon::RunHandler([&] {
        if (Form1) {
            event(*Form1);
        }
    });
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pokopon_shown() {
    ToForm([](TForm1& form) { form.Shown(); });
}

EMSCRIPTEN_KEEPALIVE void pokopon_resized() {
    ToForm([](TForm1& form) { form.Resized(); });
}

EMSCRIPTEN_KEEPALIVE int pokopon_key(const char* code, const char* key, int shift, int ctrl, int alt,
                                     int focus) {
    bool taken = false;
    ToForm([&](TForm1& form) { taken = form.KeyDown(code, key, shift != 0, ctrl != 0, alt != 0, focus); });
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pokopon_text(const char* text, int length, int composing) {
    ToForm([&](TForm1& form) {
        form.TextTyped(std::string_view(text, static_cast<std::size_t>(length)), composing != 0);
    });
}

EMSCRIPTEN_KEEPALIVE void pokopon_menu_click(int item) {
    ToForm([item](TForm1& form) { form.MenuClick(static_cast<std::size_t>(item)); });
}

EMSCRIPTEN_KEEPALIVE void pokopon_control_click(int control) {
    ToForm([control](TForm1& form) { form.ControlClick(static_cast<std::size_t>(control)); });
}

EMSCRIPTEN_KEEPALIVE void pokopon_control_dblclick(int control) {
    ToForm([control](TForm1& form) { form.ControlDblClick(static_cast<std::size_t>(control)); });
}

EMSCRIPTEN_KEEPALIVE int pokopon_in_game() {
    int inGame = 0;
    ToForm([&](TForm1& form) { inGame = form.InGame() ? 1 : 0; });
    return inGame;
}

EMSCRIPTEN_KEEPALIVE int pokopon_asks_before_leaving() {
    int asks = 0;
    ToForm([&](TForm1& form) { asks = form.AsksBeforeLeaving() ? 1 : 0; });
    return asks;
}

// What an edit keeps of a text pasted or dropped into it; the buffer lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* pokopon_first_line(const char* text) {
    static std::string kept;
    kept = std::string(pokopon::FirstLine(text));
    return kept.c_str();
}

} // extern "C"

int main() {
    pokopon::RunHandler([] { Form1 = std::make_unique<TForm1>(); });
    return 0;
}
