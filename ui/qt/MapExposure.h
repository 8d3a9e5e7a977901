#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <unordered_map>

// On X, Qt exposes a window whole when the window is mapped, and then again for the server's own
// exposure of the same mapping: two pictures of the whole window go to the screen where one shows
// the same, and at 3840x2160 each is 33 MB for the X server to copy. The server's exposure that
// the mapping made carries the sequence number of the MapNotify before it (the client sends no
// request between the two), and Qt's paint after the MapNotify covers all of it: that one is left
// out. Any later exposure comes after the window's requests to paint, so it has a later number.
class MapExposureFilter : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // By window, the sequence number of its last MapNotify.
    std::unordered_map<std::uint32_t, std::uint16_t> mapped_;
};
