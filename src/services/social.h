#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quendrix::services {

/// The social network, which counts the game's launches.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    /// `completion` is called on a later frame, success or not; `onGameShown` whenever the service's own screens cover
    /// the game or leave it.
    virtual void Initialize(std::function<void()> completion, std::function<void(bool isGameShown)> onGameShown) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace quendrix::services
