/*
 * The hook is a child of the watched object and filters that object's events. It passes on other
 * types and other objects, and runs the handler through korv::runCommand, where consumed stays
 * false unless the handler returns.
 */
#include "viewport/EventHook.h"

#include "platform/ErrorHandler.h"

EventHook::EventHook(QObject* watched, QEvent::Type type, Handler handler)
    : QObject(watched), type(type), handler(std::move(handler)) {}

EventHook* EventHook::Install(QObject* watched, QEvent::Type type, Handler handler) {
    auto* hook = new EventHook(watched, type, std::move(handler));
    watched->installEventFilter(hook);
    return hook;
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != type || watched != parent())
        return false;
    bool consumed = false;
    korv::runCommand([&] { consumed = handler(event); });
    return consumed;
}
