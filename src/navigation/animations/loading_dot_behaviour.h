#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Counts dots on a label, from none to three and over again. Only one in the scene runs at a time.
class LoadingDotBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine CountDots();

    engine::Ref<engine::Label> _dotText;
};

} // namespace quendrix::navigation
