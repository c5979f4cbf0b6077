#pragma once

#include <functional>
#include <utility>

#include "engine/assets/fields.h"

namespace quendrix::engine {

/// A value of a data asset that is made on first use, so that a long table loads nothing that it merely names.
template <class T>
class Deferred {
public:
    Deferred() = default;
    explicit Deferred(std::function<T()> make) : _make(std::move(make)) {}

    const T& Get() const {
        if (_make) {
            _value = _make();
            _make = nullptr;
        }
        return _value;
    }
    operator const T&() const { return Get(); }

private:
    mutable std::function<T()> _make;
    mutable T _value{};
};

/// Whatever is wrong with the value is thrown at its first use.
template <class T>
void Decode(const Field& field, Deferred<T>& value) {
    value = Deferred<T>([node = field.node] { return Field{node}.As<T>(); });
}

} // namespace quendrix::engine
