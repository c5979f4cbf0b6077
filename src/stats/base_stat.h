#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/values/date_time.h"
#include "stats/stat_errors.h"

namespace quendrix::stats {

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, engine::DateTime>;

/// What reading a `T` gives: a copy of a plain value, or the live collection or model itself.
template <class T>
using StatValue = std::conditional_t<PlainValue<T>, T, std::shared_ptr<T>>;

struct StatDTO {
    std::string Key;
    std::string Value;
};

/// One typed value of the player record, which knows whether it has changed since it was saved.
class BaseStat : public engine::Tracked {
public:
    BaseStat(const BaseStat&) = delete;
    BaseStat& operator=(const BaseStat&) = delete;

    /// Raised inside every write that changes something.
    engine::Event<>& Changed() { return _changed; }
    /// Whether the stat is part of the server's copy of the player data.
    bool SyncRemote() const { return _syncRemote; }
    bool IsDirty() const { return _isDirty; }
    /// True raises `Changed`, even when the stat was dirty already.
    void SetIsDirty(bool isDirty);

    virtual std::string StringValue() const = 0;
    virtual const std::type_info& GetStatType() const = 0;

    /// Throws InvalidCastException unless `T` is exactly the stat's own type.
    template <class T>
    StatValue<T> Get() const {
        const std::any value = Read();
        const auto* typed = std::any_cast<StatValue<T>>(&value);
        return typed != nullptr ? *typed : throw InvalidCastException();
    }

    /// Returns whether anything changed. The type must be exactly the stat's own (so 1 is refused by a float stat),
    /// but any kind of text counts as std::string.
    template <class T>
    bool Set(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Write(std::string(value));
        } else {
            return Write(value);
        }
    }

protected:
    explicit BaseStat(bool syncRemote) : _syncRemote(syncRemote) {}

    void SetSyncRemote(bool syncRemote) { _syncRemote = syncRemote; }
    /// The last step of every change. Returns true.
    bool MarkChanged();
    /// Makes the stat dirty without telling anyone.
    void MarkUnsaved() { _isDirty = true; }

    /// What was handed to `Set`, or InvalidCastException when it is no `T`.
    template <class T>
    static const T& ValidateType(const std::any& value) {
        const T* typed = std::any_cast<T>(&value);
        return typed != nullptr ? *typed : throw InvalidCastException();
    }

private:
    virtual std::any Read() const = 0;
    virtual bool Write(const std::any& value) = 0;

    engine::Event<> _changed;
    bool _syncRemote;
    bool _isDirty = false;
};

} // namespace quendrix::stats
