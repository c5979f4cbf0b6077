#pragma once

#include <string>
#include <type_traits>

#include "engine/core/event.h"

namespace quendrix::gm_client {

/// A tunable that holds its built-in default until the remote settings bring a value under its key.
/// One with an empty key never changes.
class RemoteVariable : public engine::Tracked {
public:
    RemoteVariable(const RemoteVariable&) = delete;
    RemoteVariable& operator=(const RemoteVariable&) = delete;

    const std::string& RemoteKey() const { return _remoteKey; }
    /// The value has been taken from the settings at least once.
    bool IsUpdated() const { return _isUpdated; }
    /// Raised on every reception that holds the key, even when the value stays the same.
    engine::Event<>& ValueUpdated() { return _valueUpdated; }

    virtual std::string ConvertToString() const = 0;

protected:
    explicit RemoteVariable(std::string remoteKey) : _remoteKey(std::move(remoteKey)) {}

    /// Takes the value if the settings are here already, and follows them from now on. For the subclass's constructor.
    void Follow();

private:
    virtual void UpdateValue() = 0;
    void TryUpdateValue();

    std::string _remoteKey;
    bool _isUpdated = false;
    engine::Event<> _valueUpdated;
};

template <class T>
class RemoteValue : public RemoteVariable {
public:
    /// Tells the values that the game can be played with; any other reads as the default.
    using Usable = bool (*)(const T&);

    RemoteValue(std::string remoteKey, T defaultValue, Usable isUsable = nullptr);

    const T& Value() const { return _value; }
    const T& Default() const { return _default; }
    operator const T&() const { return _value; }

    std::string ConvertToString() const override;

private:
    void UpdateValue() override;

    T _default;
    T _value;
    Usable _isUsable;
};

extern template class RemoteValue<bool>;
extern template class RemoteValue<int>;
extern template class RemoteValue<float>;
extern template class RemoteValue<std::string>;

using RemoteBool = RemoteValue<bool>;
using RemoteInt = RemoteValue<int>;
using RemoteFloat = RemoteValue<float>;
using RemoteString = RemoteValue<std::string>;
/// Names a text that is JSON.
using RemoteJsonString = RemoteString;

template <class T>
bool IsPositive(const T& value) {
    return value > 0;
}

} // namespace quendrix::gm_client
