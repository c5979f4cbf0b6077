#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "stats/base_stat.h"
#include "stats/obscured.h"

/// The constructors that end in `syncRemote` alone take only a true bool for it, so a number is never mistaken for one.
namespace quendrix::stats {

/// A number that is clamped into its bounds. Crossed bounds throw std::invalid_argument from the constructor that
/// takes a value and from every write; a float stat alone lets them pass.
template <class T>
class NumberStat final : public BaseStat {
public:
    using Value = T;

    NumberStat(T min, T max, T current, bool syncRemote = true);
    /// Starts at `min`.
    template <std::same_as<bool> Bool = bool>
    NumberStat(T min, T max, Bool syncRemote = true) : BaseStat(syncRemote), _min(min), _max(max), _current(min) {}

    T Min() const { return _min.Get(); }
    T Max() const { return _max.Get(); }
    T Current() const { return _current.Get(); }

    std::string StringValue() const override;
    const std::type_info& GetStatType() const override { return typeid(T); }

private:
    std::any Read() const override { return Current(); }
    bool Write(const std::any& value) override;
    T Clamped(T value) const;

    Obscured<T> _min;
    Obscured<T> _max;
    Obscured<T> _current;
};

using ByteStat = NumberStat<std::uint8_t>;
using ShortStat = NumberStat<std::int16_t>;
using UShortStat = NumberStat<std::uint16_t>;
using IntStat = NumberStat<std::int32_t>;
using UIntStat = NumberStat<std::uint32_t>;
using LongStat = NumberStat<std::int64_t>;
/// `PlayerStats` cannot store this one.
using ULongStat = NumberStat<std::uint64_t>;
using FloatStat = NumberStat<float>;
using DoubleStat = NumberStat<double>;

class BoolStat final : public BaseStat {
public:
    using Value = bool;

    explicit BoolStat(bool current, bool syncRemote = true) : BaseStat(syncRemote), _current(current) {}

    bool Current() const { return _current.Get(); }

    std::string StringValue() const override { return Current() ? "True" : "False"; }
    const std::type_info& GetStatType() const override { return typeid(bool); }

private:
    std::any Read() const override { return Current(); }
    bool Write(const std::any& value) override;

    Obscured<bool> _current;
};

/// Is read and written as an engine::DateTime, but keeps only its ticks: the kind is lost.
class DateStat final : public BaseStat {
public:
    using Value = engine::DateTime;

    /// `current` is clamped into the calendar.
    explicit DateStat(std::int64_t current, bool syncRemote = true)
        : BaseStat(syncRemote), _current(engine::DateTime(current).Ticks()) {}
    /// Starts at the earliest date.
    template <std::same_as<bool> Bool = bool>
    explicit DateStat(Bool syncRemote = true) : DateStat(Min(), syncRemote) {}

    static constexpr std::int64_t Min() { return 0; }
    static constexpr std::int64_t Max() { return engine::DateTime::kMaxTicks; }
    std::int64_t Current() const { return _current.Get(); }

    std::string StringValue() const override { return std::to_string(Current()); }
    const std::type_info& GetStatType() const override { return typeid(engine::DateTime); }

private:
    std::any Read() const override { return engine::DateTime(Current()); }
    bool Write(const std::any& value) override;

    Obscured<std::int64_t> _current;
};

class StringStat : public BaseStat {
public:
    using Value = std::string;

    explicit StringStat(std::string current, bool syncRemote = true)
        : BaseStat(syncRemote), _current(std::move(current)) {}

    std::string Current() const { return _current.Get(); }

    std::string StringValue() const final { return Current(); }
    const std::type_info& GetStatType() const override { return typeid(std::string); }

    /// How a load reaches the collection stats, which rebuild themselves from the text and raise nothing. A plain
    /// text stat takes only the flag.
    virtual void Reconstruct(const std::string& /*value*/, bool syncRemote) { SetSyncRemote(syncRemote); }

protected:
    void SetCurrent(std::string current) { _current.Set(std::move(current)); }

private:
    std::any Read() const override { return Current(); }
    bool Write(const std::any& value) override;

    Obscured<std::string> _current;
};

} // namespace quendrix::stats
