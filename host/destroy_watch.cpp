#include "host/destroy_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

DestroyWatch::DestroyWatch(WId window, std::function<void()> destroyed)
    : Window(window), Destroyed(std::move(destroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyWatch::~DestroyWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Only X11 has windows that others can destroy; elsewhere nothing arrives here.
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == Window) Destroyed();
    return false;  // the toolkit sees it as well
}
