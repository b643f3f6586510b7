#pragma once

#include "platform/ErrorHandler.h"

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace korv {

namespace detail {

// Calls a command with the signal's arguments when it takes them, else with none; a member
// function is called on the receiver.
template <class Receiver, class Command, class... Args>
void callCommand(Receiver* receiver, Command& command, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Command>) {
        if constexpr (std::is_invocable_v<Command&, Receiver*, Args...>)
            std::invoke(command, receiver, std::forward<Args>(args)...);
        else
            std::invoke(command, receiver);
    } else if constexpr (std::is_invocable_v<Command&, Args...>) {
        std::invoke(command, std::forward<Args>(args)...);
    } else {
        std::invoke(command);
    }
}

} // namespace detail

// The one way a user command is connected: the sender's signal runs the command inside the error
// boundary, so that an error ends the command with its message and never reaches the event loop.
// `command` is a member function of `receiver` or a callable; it takes the signal's arguments or
// none.
template <class Sender, class Signal, class Receiver, class Command>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, Receiver* receiver,
                                       Command command) {
    return QObject::connect(
        sender, signal, receiver, [receiver, command = std::move(command)](auto&&... args) mutable {
            runCommand([&] {
                detail::callCommand(receiver, command, std::forward<decltype(args)>(args)...);
            });
        });
}

} // namespace korv
