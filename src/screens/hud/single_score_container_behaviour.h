#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::screens {

/// The clock of overtime, in whole seconds. Switch it on only while there is a match.
class SingleScoreContainerBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    engine::Ref<engine::Label> _countdownTimerText;
};

} // namespace quendrix::screens
