#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace quendrix::store {

struct VipPackData;

/// The two lines that name a pack's set bonus, with its percentage.
struct BonusTexts {
    std::string up;
    std::string down;
};

BonusTexts BonusTextsOf(const VipPackData& pack);
/// Of the pack's first ball; null when it has none.
engine::SpritePtr BallIcon(const VipPackData& pack);
/// The catalogue pack that an offer's store id sells, in the current group; null for an id that is no offer.
const VipPackData* OfferedPack(std::string_view offerId);

} // namespace quendrix::store
