/*
 * Copies parts of a 32-bit image straight into an X window over Qt's own xcb connection, and fills
 * regions of the window with a colour. ForWindow makes an object only after DisplayTakesRgb32 has
 * found the pixels of every screen laid out as the image's, so Put can send rows without
 * converting them. Put and Fill share one graphics context, which lives as long as the object, and
 * they only queue requests until Flush. The connection belongs to Qt and must outlive the object,
 * whose destructor still uses it.
 */
#include "XWindowPut.h"

#include <QGuiApplication>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace pokopon {

namespace {

// Null before the application object exists, and where Qt runs on a platform other than X11, such
// as Wayland.
xcb_connection_t* Connection() {
    const auto* x11 =
        qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

bool TakesRgb32(const xcb_setup_t& setup, const xcb_screen_t& screen) {
    // An RGB32 image holds each pixel as a word in this machine's byte order; a server with the
    // other order would read the colour bytes reversed.
    const std::uint8_t ours =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (screen.root_depth != 24 || setup.image_byte_order != ours) {
        return false;
    }
    // Depth 24 says how many bits count, not how they are stored: a server may pack such pixels in
    // 3 bytes, and Put's 4 bytes a pixel would then be wrong.
    bool words = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(&setup); f.rem > 0; xcb_format_next(&f)) {
        if (f.data->depth == 24) {
            words = f.data->bits_per_pixel == 32;
        }
    }
    for (auto d = xcb_screen_allowed_depths_iterator(&screen); d.rem > 0; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen.root_visual) {
                return words && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 &&
                       v.data->blue_mask == 0xFF;
            }
        }
    }
    // Reached only when no depth lists the root visual, so its masks are unknown.
    return false;
}

} // namespace

bool XWindowPut::DisplayTakesRgb32() {
    xcb_connection_t* c = Connection();
    if (c == nullptr || xcb_connection_has_error(c) != 0) {
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    auto screens = xcb_setup_roots_iterator(setup);
    if (screens.rem == 0) {
        return false;
    }
    // Qt makes its windows with the screen's own visual; every screen is checked, whichever it is.
    for (; screens.rem > 0; xcb_screen_next(&screens)) {
        if (!TakesRgb32(*setup, *screens.data)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<XWindowPut> XWindowPut::ForWindow(const QWindow& window) {
    // The handle is tested before winId() is called, since winId() would itself create the native
    // window.
    if (!DisplayTakesRgb32() || window.handle() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<XWindowPut>(
        new XWindowPut(Connection(), static_cast<std::uint32_t>(window.winId())));
}

XWindowPut::XWindowPut(void* connection, std::uint32_t window) : connection_(connection), window_(window) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    gc_ = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // The request's length is counted in words, its header and the image's own fields included.
    constexpr std::size_t header = 64;
    // The limit comes in 4-byte words: 65535 of them give 262140 bytes, less 64 leaves 262076 for
    // pixels. A server that allows far longer requests is held to 1 MiB.
    maxBytes_ = std::min<std::size_t>(std::size_t{xcb_get_maximum_request_length(c)} * 4 - header, 1 << 20);
}

XWindowPut::~XWindowPut() {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_free_gc(c, gc_);
    // Without this the freeing of the context could stay in the client's buffer until something
    // else flushes it.
    xcb_flush(c);
}

// The image must have 4 bytes a pixel, which the offsets below take for granted. The area is
// clipped to the image, so no row outside it is read.
void XWindowPut::Put(const QImage& image, const QRect& area) {
    const QRect r = area & image.rect();
    if (r.isEmpty()) {
        return;
    }
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const auto rowBytes = static_cast<std::size_t>(r.width()) * 4;
    // With 262076 bytes allowed, an area 800 pixels wide has rows of 3200 bytes and goes in bands
    // of 81 rows. At least one row is taken, so that the loop advances.
    const int band = std::max(1, static_cast<int>(maxBytes_ / rowBytes));
    // Whole rows lie one after the other in the image already; a narrower area's rows are gathered.
    const bool whole =
        r.width() == image.width() && static_cast<std::size_t>(image.bytesPerLine()) == rowBytes;
    for (int top = r.top(); top <= r.bottom(); top += band) {
        // QRect's bottom() is the last row inside, hence the + 1: 200 rows in bands of 81 go as
        // 81, 81 and 38.
        const int rows = std::min(band, r.bottom() + 1 - top);
        const std::uint8_t* data = image.constScanLine(top) + static_cast<std::size_t>(r.left()) * 4;
        if (!whole) {
            // The next band may overwrite this buffer, because xcb no longer needs the data once
            // xcb_put_image has returned.
            rows_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(r.width()));
            for (int y = 0; y < rows; ++y) {
                std::memcpy(rows_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width()),
                            image.constScanLine(top + y) + static_cast<std::size_t>(r.left()) * 4, rowBytes);
            }
            data = reinterpret_cast<const std::uint8_t*>(rows_.data());
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(r.width()),
                      static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(r.left()),
                      static_cast<std::int16_t>(top), 0, 24, static_cast<std::uint32_t>(rowBytes * rows),
                      data);
    }
}

void XWindowPut::Fill(QRgb color, const QRegion& area) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    // Drops the alpha byte, which a 24-bit pixel has no place for: 0xFF102030 becomes 0x102030.
    const std::uint32_t pixel = color & 0xFFFFFFu;
    // The colour stays set in the shared context, but Put is not affected: a Z-pixmap image brings
    // its own pixels and ignores the foreground.
    xcb_change_gc(c, gc_, XCB_GC_FOREGROUND, &pixel);
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : area) {
        rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    }
    xcb_poly_fill_rectangle(c, window_, gc_, static_cast<std::uint32_t>(rects.size()), rects.data());
}

void XWindowPut::Flush() {
    xcb_flush(static_cast<xcb_connection_t*>(connection_));
}

} // namespace pokopon
