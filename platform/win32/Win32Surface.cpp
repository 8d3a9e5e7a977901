#include "Win32Surface.h"

#include <new>

namespace pokopon {

void SurfaceDeleter::operator()(Surface* surface) const noexcept {
    // An object selected into a device context cannot be deleted: put the originals back first.
    if (surface->FormerFont != nullptr) {
        SelectObject(surface->Dc, surface->FormerFont);
    }
    if (surface->FormerBitmap != nullptr) {
        SelectObject(surface->Dc, surface->FormerBitmap);
    }
    if (surface->Font != nullptr) {
        DeleteObject(surface->Font);
    }
    if (surface->Bitmap != nullptr) {
        DeleteObject(surface->Bitmap);
    }
    if (surface->Dc != nullptr) {
        DeleteDC(surface->Dc);
    }
    delete surface;
}

SurfacePtr NewSurface(int width, int height) {
    SurfacePtr surface(new Surface);
    // Even a picture of no pixels has its device context, so that text can be measured on it.
    surface->Dc = CreateCompatibleDC(nullptr);
    if (surface->Dc == nullptr) {
        throw std::bad_alloc();
    }
    if (width <= 0 || height <= 0) {
        return surface;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: row 0 first, as PixelView has it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    surface->Bitmap = CreateDIBSection(surface->Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (surface->Bitmap == nullptr) {
        throw std::bad_alloc();
    }
    surface->FormerBitmap = SelectObject(surface->Dc, surface->Bitmap);
    surface->Bits = static_cast<Pixel32*>(bits);
    surface->Width = width;
    surface->Height = height;
    return surface;
}

PixelView SurfacePixels(Surface& surface) {
    // GDI may hold drawing calls back in a batch; the pixels are only final once it has run them.
    GdiFlush();
    if (surface.Bits == nullptr) {
        return {};
    }
    return {surface.Bits, surface.Width, surface.Height, surface.Width};
}

} // namespace pokopon
