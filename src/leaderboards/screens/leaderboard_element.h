/*
 * Declares a leaderboard page and the toggle that highlights its tab. The page is filled by
 * Initialize, after which its own update and enable hooks refresh the countdown without further
 * calls from the owner.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "leaderboards/model/leaderboard_params.h"

namespace quendrix::engine {
class Image;
class Label;
class Toggle;
} // namespace quendrix::engine

namespace quendrix::leaderboards {

class LeaderboardScrollerElement;

/// One tab's page: the board's list under its countdown, or a request to try again.
class LeaderboardElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(const LeaderboardParams& data);
    // False before the first Initialize. While it is false the list may hold no table or an older
    // one, so LeaderboardPopup checks it before using Scroller().
    bool IsReady() const { return _isReady; }
    LeaderboardScrollerElement& Scroller() const { return *_scrollerController; }

private:
    void OnUpdate() override { ShowRemainingTime(); }
    void OnEnable() override { ShowRemainingTime(); }
    void ShowRemainingTime() const;
    void SetCountryFlagIfRegional(LeaderboardModes mode) const;

    engine::Ref<engine::Object> _tryAgainText;
    engine::Ref<engine::Label> _remainingTimeText;
    engine::Ref<LeaderboardScrollerElement> _scrollerController;
    engine::Ref<engine::Object> _topTextContainer;
    engine::Ref<engine::Image> _regionFlagImage;

    bool _isReady = false;
    // Meaningful just while _isReady is true, since Initialize leaves it alone for a board that is
    // not ready.
    engine::DateTime _expireDateTime;
};

/// Makes the chosen tab stand out.
class LeaderboardToggleElement final : public engine::Component {
public:
    /// With the toggle's state.
    static engine::Event<LeaderboardToggleElement&, bool>& Clicked();

    void Describe(engine::Fields& fields) override;

private:
    void OnLoaded() override;
    void OnToggled(bool isOn);

    engine::Ref<engine::Object> _activeBackGround;
    engine::Ref<engine::Label> _activeText;
    engine::Ref<engine::Toggle> _toggle;
};

} // namespace quendrix::leaderboards
