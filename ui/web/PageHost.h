#pragma once

// What the page's form script (form.js) does for the form: it listens to the controls and reads
// and sets them, by the names of the form's design.

extern "C" {

// The form's elements are in the page as its first show leaves them (FirstShowMarkup), each by its
// control's name: the module takes them over. The page itself, its menu bar's items by their place
// there, and each control of the design by its index there.
void pokopon_form_page();
void pokopon_form_menu(int index, const char* name);
void pokopon_form_control(int index, const char* name, int kind);
// Listens to the page and, once the letters' face is there, shows the form (pokopon_shown): an
// installed face, or else the shipped face of `letterFont`, loaded first.
void pokopon_form_start(const char* letterFont);

// The seed of the game's random generator: the page's ?seed= where it has one (to play a game
// again, or for a test), else `clockSeed`; the page shows it as Form1's data-seed.
unsigned pokopon_form_seed(unsigned clockSeed);

void pokopon_form_client_size(int* widthAndHeight);
double pokopon_form_pixel_ratio();
// The pixels the client area may take below the menu bar, and the factor it is shown at within
// them: its own pixels are then the form's units.
void pokopon_form_available(int* widthAndHeight);
void pokopon_form_zoom(double factor);

void pokopon_form_set_caption(const char* name, const char* text);
void pokopon_form_set_visible(const char* name, int visible);
void pokopon_form_move(const char* name, int left, int top);
void pokopon_form_size(const char* name, int* widthAndHeight);
// The edit's whole text (UTF-8, NULs and all), made with malloc, and its length in bytes.
char* pokopon_form_value(const char* name, int* length);
void pokopon_form_set_value(const char* name, const char* text);
int pokopon_form_checked(const char* name);
void pokopon_form_set_checked(const char* name, int checked);
void pokopon_form_set_enabled(const char* name, int enabled);
void pokopon_form_focus(const char* name);
// Gives the focus to what takes the player's keys: the window, or on a touch screen the text
// element that its keyboard types into, so that the keyboard comes up.
void pokopon_form_focus_keys();
// The game has ended: the form gives way to a board that says so, with a way to play again.
void pokopon_form_closed(const char* caption, const char* text, const char* again);

} // extern "C"
