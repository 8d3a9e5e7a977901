#pragma once

#include "Bitmap.h"
#include "Canvas.h"

#include <memory>
#include <vector>

namespace pokopon {

// Pictures kept by index, each a copy of the bitmap it was added from.
class ImageList {
  public:
    void Add(const Bitmap& bitmap) {
        auto copy = std::make_unique<Bitmap>(bitmap.Width(), bitmap.Height());
        copy->Canvas().Draw(0, 0, bitmap);
        images_.push_back(std::move(copy));
    }
    // Throws std::out_of_range for an index the list does not hold.
    void Draw(Canvas& canvas, int x, int y, int index) const { canvas.Draw(x, y, At(index)); }
    [[nodiscard]] const Bitmap& At(int index) const { return *images_.at(static_cast<std::size_t>(index)); }
    void Clear() { images_.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(images_.size()); }

  private:
    std::vector<std::unique_ptr<Bitmap>> images_;
};

} // namespace pokopon
