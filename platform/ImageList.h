#pragma once

#include "Bitmap.h"
#include "Canvas.h"

#include <QImage>

#include <vector>

namespace pokopon {

// Pictures kept by index, each a copy of the bitmap it was added from.
class ImageList {
  public:
    void Add(const Bitmap& bitmap) { images_.push_back(bitmap.Image().copy()); }
    // Throws std::out_of_range for an index the list does not hold.
    void Draw(Canvas& canvas, int x, int y, int index) const {
        canvas.Draw(x, y, images_.at(static_cast<std::size_t>(index)));
    }
    void Clear() { images_.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(images_.size()); }

  private:
    std::vector<QImage> images_;
};

} // namespace pokopon
