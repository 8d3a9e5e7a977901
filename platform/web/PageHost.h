#pragma once

// What the page's script gives the platform, and what it calls back: the functions of
// platform.js, and the entry points that its events come in by.

#include <cstdint>

extern "C" {

// The clock: wake the page's clock at `time` (performance.now()'s milliseconds).
void pokopon_clock_wake_at(double time);

// Sound: opens the audio output (from the player's gesture); plays a tone after those still
// playing, telling `token` when it has ended.
void pokopon_sound_open();
void pokopon_tone_play(int frequency, int durationMs, int token);

// Text on an offscreen canvas: see CanvasText.cpp.
int pokopon_text_fit(const char* font, int cellHeight, int boxLeft, int boxTop, int boxRight, int boxBottom,
                     const char* sample, int firstSize, int eachCharacter);
int pokopon_text_ascent(const char* font);
int pokopon_text_width(const char* font, const char* text);
void pokopon_text_draw(std::uint32_t* bits, int stride, int width, int height, int x, int y, int cellWidth,
                       int cellHeight, int ascent, const char* font, const char* text, std::uint32_t ink,
                       std::uint32_t paper);

// The page's canvas elements; `bits` are the picture's rows, in a canvas's byte order (Pixel32).
void pokopon_canvas_size(const char* id, int width, int height, int cssWidth, int cssHeight);
void pokopon_canvas_put(const char* id, const std::uint32_t* bits, int stride, int x, int y, int width,
                        int height);
void pokopon_canvas_fill(const char* id, int x, int y, int width, int height, std::uint32_t pixel);

// The page's boxes: modal dialogs that keep the game running behind them.
void pokopon_box_error(const char* caption, const char* text, const char* ok);
void pokopon_box_yes_no(const char* caption, const char* text, const char* yes, const char* no, int token);

} // extern "C"
