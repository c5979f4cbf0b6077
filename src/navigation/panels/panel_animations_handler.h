#pragma once

#include "engine/core/event.h"

namespace quendrix::navigation {

/// For a panel that plays entry animations: popups wait until they are over.
class IPanelAnimationsHandler {
public:
    virtual ~IPanelAnimationsHandler() = default;

    /// Carries whether they were skipped.
    virtual engine::Event<bool>& AllAnimationsFinished() = 0;
    virtual bool IsAnimationsFinished() const = 0;
};

} // namespace quendrix::navigation
