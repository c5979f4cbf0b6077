/*
 * Reads the catalogue's items from their fields, and picks between an item's plain and special
 * templates. The derived classes read their own fields and leave the shared ones to the base
 * `Describe`. Special templates are picked at each call, since the answer depends on whether the
 * premium shop is initialized at that moment.
 */
#include "progression/customization/customization_item_data.h"

#include "engine/render/portrait.h"
#include "store/premium_shop_controller.h"

namespace quendrix::progression {
namespace {

using engine::DataNode;
using engine::Deferred;
using engine::SpritePtr;
using store::PremiumShopController;

// Goes depth first, in file order: a renderer nested in the first child is found before one that
// is the second child. Null when the tree has none.
const DataNode* FirstRenderer(const DataNode& node) {
    for (const DataNode& child : node.children) {
        if (const DataNode* found = child.key == "Renderer" ? &child : FirstRenderer(child)) {
            return found;
        }
    }
    return nullptr;
}

/// Of the first renderer that the template's file lists, seen from the item's `view`: [yaw, pitch].
Deferred<SpritePtr> PortraitOf(const engine::Template& subject, engine::Fields& fields) {
    engine::Vec2 view;
    fields.Required("view", view);
    // The name and the view are captured as copies, so the closure needs neither `subject` nor
    // `fields` when it runs later.
    return Deferred<SpritePtr>([name = subject.Name(), view] {
        const DataNode& file = engine::Assets::Data(name);
        const DataNode* renderer = FirstRenderer(file);
        if (renderer == nullptr) {
            file.Fail("an item needs a Renderer to make its icon from");
        }
        return engine::Sprite::Of(
            {.subject = engine::Field{renderer}.As<engine::DressedModel>(), .yaw = view.x, .pitch = view.y});
    });
}

const engine::Template& SpecialOr(const engine::Template& special, const engine::Template& plain) {
    return special && PremiumShopController::IsInitialized() ? special : plain;
}

} // namespace

void CustomizationItemData::Describe(engine::Fields& fields) {
    fields.Required("id", Id);
    fields.Required("name", Name);
    if (!fields.Optional("description", Description)) {
        Description = Name;
    }
    int tier = 0;
    fields.Optional("tier", tier);
    // Tested as a plain number, before the cast to the enum: 0 and 7 pass, -1 and 8 fail.
    if (tier < 0 || tier > static_cast<int>(ItemTier::Tier7)) {
        fields.Fail("a tier is 0 to 7");
    }
    Tier = static_cast<ItemTier>(tier);
    // Naming a level implies the level requirement. `requirement` is read afterwards, so an entry
    // that gives both keeps the explicit one.
    if (fields.Optional("level", Level)) {
        RequirementType = RequirementType::Level;
    }
    fields.Optional("requirement", RequirementType);
    fields.Optional("cost", Cost);
    // Naming a pack is all that makes an item premium; there is no separate field for it.
    IsPremiumItem = fields.Optional("setPieceOf", SetPieceOf);
    fields.Optional("icon", Icon);
    fields.Optional("selectedSprite", SelectedSprite);
}

void HatItemData::Describe(engine::Fields& fields) {
    fields.Required("model", _hatModel);
    fields.Optional("specialModel", _specialHatModel);
    // Set before the base `Describe`, so that the portrait is the default and an `icon` in the
    // entry replaces it. The other order would discard the authored icon.
    Icon = PortraitOf(_hatModel, fields);
    CustomizationItemData::Describe(fields);
}

const engine::Template& HatItemData::HatModel() const {
    return SpecialOr(_specialHatModel, _hatModel);
}

void BallItemData::Describe(engine::Fields& fields) {
    fields.Required("model", _ballObject);
    fields.Optional("specialModel", _specialBallObject);
    Icon = PortraitOf(_ballObject, fields);
    CustomizationItemData::Describe(fields);
}

const engine::Template& BallItemData::BallObject() const {
    return SpecialOr(_specialBallObject, _ballObject);
}

void UniformItemData::Describe(engine::Fields& fields) {
    fields.Required("body", BodyTemplate);
    fields.Required("material", UniformMaterial);
    fields.Optional("effects", _specialEffects);
    std::array<engine::Color, 2> colors;
    fields.Required("colors", colors);
    MainColor = colors[0];
    AltColor = colors[1];
    Deferred<engine::Portrait> mannequin;
    fields.Required("mannequin", mannequin);
    Icon = Deferred<SpritePtr>([mannequin, material = UniformMaterial] {
        // The material goes on a copy of the portrait, so the mannequin itself stays as it was.
        engine::Portrait portrait = mannequin;
        portrait.subject.materials[engine::kMainSlot] = material;
        return engine::Sprite::Of(std::move(portrait));
    });
    CustomizationItemData::Describe(fields);
}

engine::Template UniformItemData::SpecialEffects() const {
    // `SpecialOr` returns a reference, here perhaps to the temporary `{}`. Returning by value
    // copies it before that temporary is gone.
    return SpecialOr(_specialEffects, {});
}

void TournamentTeamUniformData::Describe(engine::Fields& fields) {
    UniformItemData::Describe(fields);
    fields.Required("team", TeamName);
}

void GameFieldItemData::Describe(engine::Fields& fields) {
    CustomizationItemData::Describe(fields);
    fields.Required("field", FieldTemplate);
    fields.Required("sky", SkyboxMaterial);
}

void BodyItemData::Describe(engine::Fields& fields) {
    CustomizationItemData::Describe(fields);
    fields.Required("body", Body);
}

} // namespace quendrix::progression
