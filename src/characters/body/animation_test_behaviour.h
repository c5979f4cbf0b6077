#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/input/input.h"

namespace quendrix::characters {

/// For trying clips out: Space sets the animator's trigger "Slide 0", and A its trigger "Shoot".
class AnimationTestBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("animator", _animator); }

private:
    void OnUpdate() override {
        if (engine::Input::WasKeyPressed(engine::Key::Space)) {
            _animator->SetTrigger("Slide 0");
        }
        if (engine::Input::WasKeyPressed(engine::Key::A)) {
            _animator->SetTrigger("Shoot");
        }
    }

    engine::Ref<engine::Animator> _animator;
};

} // namespace quendrix::characters
