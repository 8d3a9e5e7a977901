// pokopon-icon: paints the application icon at one size, with the game's own sprite painter and
// playfield, and writes it as a PNG. The build makes every icon the packages ship with it, so that
// no picture is kept beside the sprites to drift from them.
// Usage: pokopon-icon [--maskable] SIZE OUTPUT.png
#include "drawing/AppIcon.h"

#include <png.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int LargestSize = 1024;

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};

bool WritePng(const pokopon::Bitmap& picture, const char* path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const pokopon::ConstPixelView pixels = picture.Pixels();
    std::vector<png_byte> row(static_cast<std::size_t>(pixels.Width) * 3);
    for (int y = 0; y < pixels.Height; ++y) {
        const pokopon::Pixel32* in = pixels.Row(y);
        // The bitmap's pixels hold blue in the lowest byte.
        for (int x = 0; x < pixels.Width; ++x) {
            row[3 * x] = static_cast<png_byte>(in[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(in[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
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
    if (args.size() != 2 ||
        std::from_chars(args[0].data(), args[0].data() + args[0].size(), size).ptr != args[0].data() + args[0].size() ||
        size < 16 || size > LargestSize) {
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
