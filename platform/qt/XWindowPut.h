#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWindow>

#include <cstdint>
#include <memory>
#include <vector>

namespace pokopon {

// An X window that a picture's pixels are put into by the client itself, and that the X server
// fills with a colour: nothing of it is painted into Qt's picture of the window. Where the
// display's pixels are 24-bit colours in 32-bit words, as an RGB32 image holds them, so that a
// picture goes to the server as it is.
class XWindowPut {
  public:
    // Whether the application's display is X with pixels an RGB32 image can be put as.
    [[nodiscard]] static bool DisplayTakesRgb32();
    // For the window's X window, once it has one; null where the display is not such an X display.
    [[nodiscard]] static std::unique_ptr<XWindowPut> ForWindow(const QWindow& window);

    XWindowPut(const XWindowPut&) = delete;
    XWindowPut& operator=(const XWindowPut&) = delete;
    ~XWindowPut();

    // The area of the image, in its pixels, to the same place in the window.
    void Put(const QImage& image, const QRect& area);
    void Fill(QRgb color, const QRegion& area);
    // Sends what was put to the server.
    void Flush();

  private:
    XWindowPut(void* connection, std::uint32_t window);

    void* connection_;
    std::uint32_t window_;
    std::uint32_t gc_;
    // The most bytes of pixels one request may carry.
    std::size_t maxBytes_;
    // Rows of an area narrower than its image, laid side by side for the server: a band at a time.
    std::vector<std::uint32_t> rows_;
};

} // namespace pokopon
