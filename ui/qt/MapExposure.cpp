/*
 * Drops redundant X exposures before Qt sees them: a MapNotify stores its sequence number under
 * its window, and exposures of that window carrying the same number are swallowed. All other
 * events pass through.
 */
#include "MapExposure.h"

#include <QByteArray>

#include <xcb/xcb.h>

bool MapExposureFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != QByteArrayLiteral("xcb_generic_event_t")) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client.
    switch (event->response_type & 0x7F) {
    case XCB_MAP_NOTIFY: {
        const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
        // The window's own notice, not its parent's of a child.
        if (map->event == map->window) {
            mapped_[map->window] = map->sequence;
        }
        return false;
    }
    case XCB_EXPOSE: {
        const auto* expose = static_cast<const xcb_expose_event_t*>(message);
        const auto at = mapped_.find(expose->window);
        if (at == mapped_.end()) {
            return false;
        }
        // With 812 stored, exposures numbered 812 with counts 1 and 0 are both swallowed; one
        // numbered 815 passes and ends the wait.
        const bool ofTheMapping = at->second == expose->sequence;
        // The last of a run of exposures (count 0) ends what the mapping made.
        if (!ofTheMapping || expose->count == 0) {
            mapped_.erase(at);
        }
        return ofTheMapping;
    }
    case XCB_UNMAP_NOTIFY:
        // Erasing does nothing if the window has no entry.
        mapped_.erase(static_cast<const xcb_unmap_notify_event_t*>(message)->window);
        return false;
    default:
        return false;
    }
}
