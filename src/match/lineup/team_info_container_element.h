#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Image;
class Label;
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::match {

struct TeamData;

/// One side's card in the lineup.
class TeamInfoContainerElement final : public engine::Component {
public:
    static engine::SpritePtr GetTournamentTeamSprite(const std::string& tournamentTeam);

    void Describe(engine::Fields& fields) override;
    /// The level and the rank show only when profiles are switched on, and the rank only in a leaderboard match.
    void Initialize(const TeamData& data, bool isLeaderboardMatch);

    /// What slides in and out.
    engine::Ref<engine::RectTransform> Container;
    engine::Ref<engine::Label> TeamNameText;
    engine::Ref<engine::Label> LevelText;
    engine::Ref<engine::Label> RankText;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Image> FlagImage;
    engine::Ref<engine::Image> TeamImage;

private:
    engine::Ref<engine::Object> _rankTextContainer;
};

} // namespace quendrix::match
