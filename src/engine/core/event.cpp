/*
 * Keeps an event's subscribers in a list that is copied, edited and swapped in whole. Subscribing
 * and unsubscribing both start from LiveHandlers, so handlers whose owner has died are swept out
 * when the list is next rewritten, not at the moment of death.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace quendrix::engine {

void EventBase::Unsubscribe(Token token) {
    Handlers handlers = LiveHandlers();
    std::erase_if(handlers, [token](const Handler& handler) { return handler.token == token; });
    _handlers = std::make_shared<const Handlers>(std::move(handlers));
}

bool EventBase::HasSubscribers() const {
    return _handlers && std::any_of(_handlers->begin(), _handlers->end(), std::mem_fn(&Handler::IsAlive));
}

Token EventBase::Add(const Tracked* owner, const Identity& identity, std::shared_ptr<void> function) {
    const Token token{++_lastToken};
    Handlers handlers = LiveHandlers();
    // The separate flag tells a static function, which never had an owner, from a handler whose
    // owner is gone.
    handlers.push_back({token, owner, owner != nullptr, identity, std::move(function)});
    _handlers = std::make_shared<const Handlers>(std::move(handlers));
    return token;
}

void EventBase::RemoveLatest(const Tracked* owner, const Identity& identity) {
    if (!_handlers) {
        return;
    }
    // Searched from the back: if one method holds tokens 1 and 3, this finds 3 and leaves 1.
    const auto latest = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& handler) {
        return handler.IsAlive() && handler.owner == owner && handler.identity == identity;
    });
    if (latest != _handlers->rend()) {
        Unsubscribe(latest->token);
    }
}

EventBase::Handlers EventBase::LiveHandlers() const {
    Handlers live = _handlers ? *_handlers : Handlers();
    std::erase_if(live, [](const Handler& handler) { return !handler.IsAlive(); });
    return live;
}

} // namespace quendrix::engine
