#pragma once

#include "engine/ui/controls/list_view.h"
#include "leaderboards/screens/league_table.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::leaderboards {

class LeaderboardScrollerElement;

/// One player's row. A tap on it opens that player's info.
class LeaderboardCellView final : public engine::ListCell {
public:
    void Describe(engine::Fields& fields) override;

    /// A row stays with the first list that it is given.
    void SetData(LeaderboardScrollerElement& scroller, LeagueTable::Row data);
    bool IsPlayer() const;
    std::vector<progression::UpgradeData> GetProfileUpgradeData() const;

private:
    struct Look {
        void Describe(engine::Fields& fields);

        engine::SpritePtr background;
        engine::Color shadowColor;
    };

    void HandleView() const;
    void ShowRank() const;
    void OnClick() const;
    void OnScrollerEnabled(bool enabled) const;

    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _rankText;
    engine::Ref<engine::Label> _scoreText;
    engine::Ref<engine::Label> _rewardText;
    engine::Ref<engine::Image> _jerseyImage;
    engine::Ref<engine::Image> _cellBgImage;
    engine::Ref<engine::Image> _countryFlagImage;
    engine::Ref<engine::Image> _cellShadowImage;
    engine::Ref<engine::Image> _rankImage;
    engine::Ref<engine::Object> _rewardContainer;
    engine::Ref<navigation::ButtonElement> _buttonElement;
    Look _white;
    /// For the player's own row.
    Look _green;
    /// Behind the rank, from the first on; the last serves all further ranks.
    std::vector<engine::Color> _rankColors;

    engine::Ref<LeaderboardScrollerElement> _scrollerController;
    LeagueTable::Row _data;
};

/// The separator below the promotion zone, or above the relegation zone.
class LeaderboardZoneCellView final : public engine::ListCell {
public:
    void Describe(engine::Fields& fields) override;
    void SetData(bool isPromotionZoneCell) const;

private:
    engine::Ref<engine::Label> _zoneText;
    engine::Ref<engine::Image> _leftArrowImage;
    engine::Ref<engine::Image> _rightArrowImage;
    engine::SpritePtr _redArrowSprite;
    engine::SpritePtr _greenArrowSprite;
    engine::Color _promotionColor;
    engine::Color _relegationColor;
};

} // namespace quendrix::leaderboards
