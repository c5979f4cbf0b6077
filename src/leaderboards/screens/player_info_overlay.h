#pragma once

#include "leaderboards/model/leaderboard_params.h"
#include "navigation/overlays/overlay_view.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::engine {
class Label;
}
namespace quendrix::progression {
class UpgradeItemListElement;
}

namespace quendrix::leaderboards {

/// With upgrades, it asks for the overlay that lists them.
struct PlayerInfoOverlayParams final : navigation::OverlayParams {
    explicit PlayerInfoOverlayParams(LeagueEntryData data);
    PlayerInfoOverlayParams(LeagueEntryData data, std::vector<progression::UpgradeData> upgrades);

    LeagueEntryData Data;
    std::vector<progression::UpgradeData> Upgrades;
};

/// One ranked player. The showroom's body wears that player's hat and jersey for as long as it is shown.
class PlayerInfoOverlay : public navigation::OverlayView {
public:
    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const PlayerInfoOverlayParams*>(&params) != nullptr;
    }
    void Open(const navigation::OverlayParamsPtr& params) override;

protected:
    void OnClosed() override;
    /// Of the rank and the score.
    virtual float GetFontSize(float value) const;

private:
    void HandleView(const LeagueEntryData& data) const;

    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _scoreText;
    engine::Ref<engine::Label> _rankText;
    engine::Ref<engine::Image> _countryFlagImage;
};

/// Lists the player's upgrade levels too.
class UpgradesPlayerInfoOverlay final : public PlayerInfoOverlay {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::OverlayParamsPtr& params) override;

private:
    void OnClosed() override;
    float GetFontSize(float /*value*/) const override { return _rankAndScoreFontSize; }

    engine::Ref<progression::UpgradeItemListElement> _upgradeItemsListElement;
    float _rankAndScoreFontSize = 0;
};

} // namespace quendrix::leaderboards
