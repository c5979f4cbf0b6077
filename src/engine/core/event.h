#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace quendrix::engine {

/// Names one subscription to one event. Dropping a token does not unsubscribe.
enum class Token : std::uint64_t { None = 0 };

/// The part of `Event` that does not depend on the arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes the latest subscription of this method of this owner, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        RemoveLatest(owner, IdentityOf(method));
    }
    template <class... Parameters>
    void Unsubscribe(void (*function)(Parameters...)) {
        RemoveLatest(nullptr, IdentityOf(function));
    }
    void Unsubscribe(Token token);

    void Clear() { _handlers.reset(); }
    bool HasSubscribers() const;

protected:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        Token token;
        Ref<const Tracked> owner;
        bool hasOwner;
        Identity identity;
        std::shared_ptr<void> function;

        bool IsAlive() const { return !hasOwner || owner; }
    };
    using Handlers = std::vector<Handler>;

    template <class Callable>
    static Identity IdentityOf(const Callable& callable) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Callable> || std::is_pointer_v<Callable>) {
            std::memcpy(identity.data(), &callable, sizeof callable);
        }
        return identity;
    }

    Token Add(const Tracked* owner, const Identity& identity, std::shared_ptr<void> function);
    std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

private:
    void RemoveLatest(const Tracked* owner, const Identity& identity);
    Handlers LiveHandlers() const;

    // Replaced, never changed, so that a raise in progress keeps the list it started with.
    std::shared_ptr<const Handlers> _handlers;
    std::uint64_t _lastToken = 0;
};

/// A multicast event. Handlers run in subscription order over a snapshot, and one whose owner is gone is skipped.
/// The same handler may be subscribed twice. A handler that takes no parameters ignores the arguments.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a method of `owner`, or a lambda that is good for as long as `owner` lives.
    template <std::derived_from<Tracked> Owner, class Callable>
    Token Subscribe(Owner* owner, Callable handler) {
        const Identity identity = IdentityOf(handler);
        return Add(owner, identity,
                   std::make_shared<Function>([owner, handler = std::move(handler)](Args... args) mutable {
                       const auto pin = detail::Pin(owner);
                       detail::Call(owner, handler, std::forward<Args>(args)...);
                   }));
    }

    /// For static functions, which need no owner.
    template <class... Parameters>
    Token Subscribe(void (*function)(Parameters...)) {
        return Add(nullptr, IdentityOf(function), std::make_shared<Function>([function](Args... args) mutable {
                       detail::Call(static_cast<void*>(nullptr), function, std::forward<Args>(args)...);
                   }));
    }

    /// A handler's exception ends the raise and reaches the caller.
    void Raise(Args... args) const {
        ForEachHandler([&](Function& handler) { handler(args...); });
    }

    /// A handler's exception is reported, and the later handlers still run.
    void RaiseGuarded(Args... args) const {
        ForEachHandler([&](Function& handler) { Guarded([&] { handler(args...); }); });
    }

private:
    using Function = std::function<void(Args...)>;

    template <class Visit>
    void ForEachHandler(Visit visit) const {
        if (const auto handlers = Snapshot()) {
            for (const Handler& handler : *handlers) {
                if (handler.IsAlive()) {
                    visit(*static_cast<Function*>(handler.function.get()));
                }
            }
        }
    }
};

} // namespace quendrix::engine
