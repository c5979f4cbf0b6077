#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace quendrix::progression {

template <class TStats, class TUpgrades>
using UpgradeHandler = std::function<TStats(const TStats& baseStats, const TUpgrades& upgrades)>;

/// A source of upgrade levels that change while they are in use.
template <class T>
class IUpgradeController {
public:
    virtual ~IUpgradeController() = default;
    virtual engine::Event<const T&>& Upgraded() = 0;
};

/// A stat block and its upgraded copy. Without a controller the copy is made once and stays as it is.
template <class TStats, class TUpgrades>
class Upgradable final : public engine::Tracked {
public:
    /// With no handler the stats stay unchanged.
    Upgradable(TStats stats, const TUpgrades& upgrades, UpgradeHandler<TStats, TUpgrades> handler,
               IUpgradeController<TUpgrades>* controller = nullptr)
        : _upgradeHandler(std::move(handler)), _original(std::move(stats)) {
        Apply(upgrades);
        if (controller != nullptr) {
            controller->Upgraded().Subscribe(this, &Upgradable::Apply);
        }
    }

    const TStats& GetStats() const { return _current; }

private:
    void Apply(const TUpgrades& upgrades) {
        _current = _upgradeHandler ? _upgradeHandler(_original, upgrades) : _original;
    }

    UpgradeHandler<TStats, TUpgrades> _upgradeHandler;
    TStats _original;
    TStats _current;
};

} // namespace quendrix::progression
