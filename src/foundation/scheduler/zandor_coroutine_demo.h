#pragma once

#include "engine/scene/component.h"

namespace quendrix::foundation {

/// A sample of the scheduler: for twenty seconds it starts, overrides and stops routines, and tells the log.
class ZandorCoroutineDemo final : public engine::Component {
private:
    void OnStart() override;
};

} // namespace quendrix::foundation
