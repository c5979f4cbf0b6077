#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Animator;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// A gift box that shakes and bursts open. Its animator's clip events, named after the methods below, drive it.
class GiftboxAnimationBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show() { _root->SetActive(true); }
    void Hide() { _root->SetActive(false); }
    /// `onComplete` runs at the moment the box opens; shortly after, the box hides itself.
    void StartAnimation(std::function<void()> onComplete);

private:
    void OnLoaded() override;

    void OnIdleEnter() { _confetti->SetActive(false); }
    void OnLootboxAnimBegin() { _flashParticle->SetActive(true); }
    void OnBoxOpen();
    void OnLootboxAnimEnd() { _flashParticle->SetActive(false); }
    void PutAway();

    engine::Ref<engine::Object> _root;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _confetti;
    engine::Ref<engine::Object> _flashParticle;
    std::function<void()> _onComplete;
};

} // namespace quendrix::navigation
