#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace quendrix::engine {

/// Something whose end others can observe: what a `Ref` points at, and what owns a handler, routine or tween.
/// Scene objects and components are tracked; a plain class derives from this to be so too. A copy is a new identity.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked& /*other*/) {}
    // Assignment keeps this object's own identity, so a self-assignment has nothing to undo.
    Tracked& operator=(const Tracked& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() = default;

    /// A positive number that nothing else in this application ever has. It says nothing about age.
    int Id() const;
    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
    mutable int _id = 0;
};

class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A handle that tests empty once its target is destroyed, and throws `EmptyRefError` when it is used empty.
/// `T` is a tracked class, or an interface that the tracked target implements; a member may be of an incomplete `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(target)) {
            _lifetime = tracked->Lifetime();
        }
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other._lifetime) {}

    /// The target, or null. A raw pointer to a scene object stays good until the end of the frame.
    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_lifetime.expired(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_lifetime.expired()) {
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        }
        return _target;
    }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

namespace detail {

/// Keeps an owner that is held by `shared_ptr` alive during a call into it.
template <class Owner>
std::shared_ptr<const void> Pin(Owner* owner) {
    if constexpr (requires { owner->weak_from_this(); }) {
        return owner->weak_from_this().lock();
    } else {
        return nullptr;
    }
}

/// Calls a method of `owner` or a plain callable. One that takes no parameters ignores the arguments.
template <class Owner, class Callable, class... Args>
decltype(auto) Call(Owner* owner, Callable& callable, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        if constexpr (std::is_invocable_v<Callable, Owner*>) {
            return (owner->*callable)();
        } else {
            return (owner->*callable)(std::forward<Args>(args)...);
        }
    } else if constexpr (!std::is_invocable_v<Callable&, Args...> && std::is_invocable_v<Callable&>) {
        return callable();
    } else {
        return callable(std::forward<Args>(args)...);
    }
}

} // namespace detail

/// Makes a callback from a method of `owner`, or from a lambda that uses it. Once the owner is gone the callback does
/// nothing and returns a default value. Use it for every callback that can outlive its owner.
template <class Owner, class Callable>
auto Bind(Owner* owner, Callable callable) {
    return [owner = Ref<Owner>(owner), callable = std::move(callable)]<class... Args>(Args&&... args) mutable {
        using Result = std::decay_t<decltype(detail::Call(owner.Get(), callable, std::forward<Args>(args)...))>;
        if (!owner) {
            return Result();
        }
        const auto pin = detail::Pin(owner.Get());
        return static_cast<Result>(detail::Call(owner.Get(), callable, std::forward<Args>(args)...));
    };
}

} // namespace quendrix::engine
