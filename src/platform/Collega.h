#pragma once
// The one way a form connects a signal to a handler: the handler runs inside
// Protect, so an exception in it ends in the "Attenzione: " error box and never
// unwinds through Qt's signal dispatch. The handler is a member function of the
// receiver or any callable; it takes the first arguments of the signal it needs.
#include "platform/Ui.h"

#include <QObject>
#include <concepts>
#include <functional>

template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection Collega(Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return QObject::connect(sender, signal, receiver,
                                [receiver, handler](auto &&...args) -> void
                                    requires std::invocable<Handler, Receiver *, decltype(args)...>
                                {
                                    Protect([&] { std::invoke(handler, receiver, args...); });
                                });
    } else {
        return QObject::connect(sender, signal, receiver,
                                [handler](auto &&...args) -> void
                                    requires std::invocable<const Handler &, decltype(args)...>
                                {
                                    Protect([&] { std::invoke(handler, args...); });
                                });
    }
}

// A callable with the sender as its context.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Collega(Sender *sender, Signal signal, Handler handler)
{
    return Collega(sender, signal, sender, std::move(handler));
}
