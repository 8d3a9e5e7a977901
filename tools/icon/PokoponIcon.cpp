// pokopon-icon: paints the application icon at one size, with the game's own sprite painter and
// playfield, and writes it as a PNG. The build makes every icon the packages ship with it, so that
// no picture is kept beside the sprites to drift from them.
// Usage: pokopon-icon [--maskable] SIZE OUTPUT.png
#include "drawing/AppIcon.h"

#include <png.h>

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int LargestSize = 1024;

bool WritePng(const pokopon::Bitmap& picture, const char* path) {
    const pokopon::ConstPixelView pixels = picture.Pixels();
    // The bitmap's pixels hold blue in the lowest byte, then green, then red.
    std::vector<png_byte> bgr;
    bgr.reserve(static_cast<std::size_t>(pixels.Width) * static_cast<std::size_t>(pixels.Height) * 3);
    for (int y = 0; y < pixels.Height; ++y) {
        const pokopon::Pixel32* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width; ++x) {
            bgr.push_back(static_cast<png_byte>(row[x]));
            bgr.push_back(static_cast<png_byte>(row[x] >> 8));
            bgr.push_back(static_cast<png_byte>(row[x] >> 16));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.Width);
    image.height = static_cast<png_uint_32>(pixels.Height);
    image.format = PNG_FORMAT_BGR;
    const bool written = png_image_write_to_file(&image, path, 0, bgr.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    pokopon::IconShape shape = pokopon::IconShape::Square;
    if (!args.empty() && args.front() == "--maskable") {
        shape = pokopon::IconShape::Maskable;
        args.erase(args.begin());
    }
    int size = 0;
    const bool sized = args.size() == 2 && std::from_chars(args[0].data(), args[0].data() + args[0].size(), size).ptr ==
                                               args[0].data() + args[0].size();
    if (!sized || size < 16 || size > LargestSize) {
        std::fprintf(stderr, "usage: pokopon-icon [--maskable] SIZE OUTPUT.png (SIZE from 16 to %d)\n", LargestSize);
        return 2;
    }
    pokopon::Bitmap icon;
    pokopon::PaintAppIcon(icon, size, shape);
    if (!WritePng(icon, argv[argc - 1])) {
        std::fprintf(stderr, "pokopon-icon: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
