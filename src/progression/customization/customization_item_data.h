#pragma once

#include <memory>
#include <string>

#include "engine/assets/deferred.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "player/records/item_data.h"

namespace quendrix::progression {

enum class RequirementType { Coin, Level, Ad, NewProgressSystem };
enum class ItemTier { Tier0, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7 };

/// One item of the catalogue (see docs/items.md). Items last as long as the application: hold them by plain pointer.
struct CustomizationItemData {
    explicit CustomizationItemData(player::CustomizationTypes type = player::CustomizationTypes::Environment)
        : ItemType(type) {}
    virtual ~CustomizationItemData() = default;
    CustomizationItemData(const CustomizationItemData&) = default;
    CustomizationItemData& operator=(const CustomizationItemData&) = default;

    virtual void Describe(engine::Fields& fields);
    operator player::ItemData() const { return {.Tier = static_cast<int>(Tier), .Id = Id, .Type = ItemType}; }

    player::CustomizationTypes ItemType;
    /// The id of the VIP pack that it belongs to, or empty.
    std::string SetPieceOf;
    bool IsPremiumItem = false;
    /// Unique within its kind.
    int Id = 0;
    std::string Name;
    /// What analytics calls it.
    std::string Description;
    /// The player level that unlocks it, when that is its requirement.
    int Level = 0;
    /// Not what is charged: see `CustomizationController::GetItemTierPrice`.
    int Cost = 0;
    progression::RequirementType RequirementType = progression::RequirementType::Coin;
    engine::Deferred<engine::SpritePtr> Icon;
    engine::Deferred<engine::SpritePtr> SelectedSprite;
    ItemTier Tier = ItemTier::Tier0;
};

struct HatItemData final : CustomizationItemData {
    HatItemData() : CustomizationItemData(player::CustomizationTypes::Hat) {}
    void Describe(engine::Fields& fields) override;

    /// The special model, when it has one and premium content is on.
    const engine::Template& HatModel() const;

private:
    engine::Template _hatModel;
    engine::Template _specialHatModel;
};

struct BallItemData final : CustomizationItemData {
    BallItemData() : CustomizationItemData(player::CustomizationTypes::Ball) {}
    void Describe(engine::Fields& fields) override;

    /// The special ball, when it has one and premium content is on.
    const engine::Template& BallObject() const;

private:
    engine::Template _ballObject;
    engine::Template _specialBallObject;
};

struct UniformItemData : CustomizationItemData {
    UniformItemData() : CustomizationItemData(player::CustomizationTypes::Jersey) {}
    void Describe(engine::Fields& fields) override;

    /// What surrounds the wearer of a whole set. Empty while premium content is off.
    engine::Template SpecialEffects() const;

    engine::Template BodyTemplate;
    engine::Deferred<engine::MaterialPtr> UniformMaterial;
    /// Stands for the team on screens.
    engine::Color MainColor;
    engine::Color AltColor;

private:
    engine::Template _specialEffects;
};

struct TournamentTeamUniformData final : UniformItemData {
    void Describe(engine::Fields& fields) override;

    std::string TeamName;
};

struct GameFieldItemData final : CustomizationItemData {
    GameFieldItemData() : CustomizationItemData(player::CustomizationTypes::Stadium) {}
    void Describe(engine::Fields& fields) override;

    engine::Template FieldTemplate;
    engine::Deferred<engine::SkyPtr> SkyboxMaterial;
};

/// Bodies have no kind of their own: like environments, they always count as unlocked.
struct BodyItemData final : CustomizationItemData {
    void Describe(engine::Fields& fields) override;

    engine::Template Body;
};

} // namespace quendrix::progression
