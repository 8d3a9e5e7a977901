#pragma once

#include "platform/Bitmap.h"
#include "platform/TColor.h"
#include "platform/TRegion.h"

#include <string>
#include <utility>

namespace pokopon {

// A <canvas> element of the page that shows a bitmap at the display's pixels: its picture is the
// bitmap's size, laid out at the size in CSS pixels (the form's units) that the form gives it.
class PagePicture {
  public:
    explicit PagePicture(std::string elementId) : id_(std::move(elementId)) {}

    // Sizes the canvas's picture (which clears it) when it is not that size yet; true if it was
    // not.
    bool Fit(int width, int height, int cssWidth, int cssHeight);
    // Puts the region's pixels of `picture` on the canvas: only those.
    void Show(const Bitmap& picture, const TRegion& region);
    // Fills the region of the canvas with one colour.
    void Fill(const TRegion& region, TColor color);

  private:
    std::string id_;
    int width_ = -1;
    int height_ = -1;
    int cssWidth_ = -1;
    int cssHeight_ = -1;
};

} // namespace pokopon
