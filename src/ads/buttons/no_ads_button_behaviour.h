#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quendrix::ads {

/// Makes the button on its object buy the removal of adverts. The object shows only while the player has adverts.
class NoAdsButtonBehaviour : public engine::Component {
public:
    using ClickHandler = std::function<void()>;

    static constexpr const char* kProductId = "tarnovix_removeads";

    void OnClick();

protected:
    void OnCreate() override;
    static void DefaultClickHandler();
    void SetOnClickHandler(ClickHandler handler) { _onClickHandler = std::move(handler); }

private:
    void OnAdStateChanged();

    ClickHandler _onClickHandler;
};

/// Lets its click be heard before the store opens.
class GameNoAdsBehaviour final : public NoAdsButtonBehaviour {
public:
    static void OnSoundFinished() { DefaultClickHandler(); }

private:
    void OnCreate() override;
};

} // namespace quendrix::ads
