#pragma once

#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

namespace quendrix::engine {

/// Holds what would otherwise be static variables. The running application owns the only one, and only the thread
/// that made it may reach it: nothing in it is guarded against another.
class StateStore {
public:
    StateStore();
    /// Destroys the states in the reverse of the order in which they were completed.
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    /// Throws when no application is running, or when called on another thread than the one that made it.
    static StateStore& Current();

    template <class T>
    T& Get() {
        static const std::size_t slot = NewSlot();
        void* state = slot < _slots.size() ? _slots[slot] : nullptr;
        return *static_cast<T*>(state != nullptr ? state : Adopt(slot, std::make_shared<T>()));
    }

private:
    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> state;
    };

    static std::size_t NewSlot();
    void* Adopt(std::size_t slot, std::shared_ptr<void> state);

    std::vector<void*> _slots;
    std::vector<Owned> _owned;
    std::thread::id _thread = std::this_thread::get_id();
};

/// The running application's one `T`, made on first use. `T`'s constructor must not ask for `State<T>()` itself.
template <class T>
T& State() {
    return StateStore::Current().Get<T>();
}

namespace detail {

template <class Interface>
struct ServiceSlot {
    std::shared_ptr<Interface> service;
};

[[noreturn]] void ThrowMissingService(const std::type_info& interface);

} // namespace detail

/// Hands the application its implementation of something outside it. Name the interface: `Provide<Clock>(clock)`.
template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    State<detail::ServiceSlot<Interface>>().service = std::move(service);
}

/// The provided implementation, or null.
template <class Interface>
Interface* FindService() {
    return State<detail::ServiceSlot<Interface>>().service.get();
}

/// The provided implementation; throws when there is none.
template <class Interface>
Interface& Service() {
    Interface* service = FindService<Interface>();
    if (service == nullptr) {
        detail::ThrowMissingService(typeid(Interface));
    }
    return *service;
}

} // namespace quendrix::engine
