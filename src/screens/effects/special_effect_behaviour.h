#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quendrix::screens {

/// An item's effect, which lasts for as long as its object is switched on.
class SpecialEffectBehaviour : public engine::Component {
protected:
    void OnEnable() override = 0;
    void OnDisable() override = 0;
};

/// A jersey's effect that has one form for the menus and another for play. Other panels leave it as it is.
class UniformSpecialEffectBehaviour final : public SpecialEffectBehaviour {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(const std::string& contentType) const;

    engine::Ref<engine::Object> _inGameEffect;
    engine::Ref<engine::Object> _menuEffect;
};

} // namespace quendrix::screens
