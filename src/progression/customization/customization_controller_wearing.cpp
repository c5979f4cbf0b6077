/*
 * Stores the player's choice of hat, jersey, ball and stadium in the player record, and dresses
 * the menu's scene with items that are chosen or merely tried. Choosing goes through
 * `ChangeSelectedItem`, which writes the id first and then shows what the record holds; a pack
 * sends its items down the same path. Trying goes through `TryItem`, which leaves the current ids
 * alone. `LoadCurrentItems` can therefore undo all trying by rebuilding the scene from those ids.
 */
#include "characters/body/player_body_behaviour.h"
#include "characters/character_behaviour.h"
#include "match/scene_controller.h"
#include "navigation/content/content_types.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "stats/player_stats.h"

// Selecting items and trying them on: the part of the controller that changes the scene behind the menu.

namespace quendrix::progression {
namespace {

using match::SceneController;
using player::CustomizationTypes;
using player::PlayerData;

constexpr int kNothingTried = PlayerData::InvalidCustomizationId;

} // namespace

bool CustomizationController::ShowHat(int id) const {
    const characters::CharacterBehaviour* footballer = SceneController::Instance()->CustomizablePlayer();
    if (footballer != nullptr) {
        // An unknown id gives the first hat of the collection, so the result is used without a
        // null check.
        footballer->Body()->SetCharacterHat(GetCustomizationItem<HatItemData>(id)->HatModel());
    }
    return footballer != nullptr;
}

bool CustomizationController::ShowUniform(int id, bool withBody) const {
    characters::CharacterBehaviour* footballer = SceneController::Instance()->CustomizablePlayer();
    if (footballer == nullptr) {
        return false;
    }
    const UniformItemData& uniform = *GetCustomizationItem<UniformItemData>(id);
    // The body is changed first, because the material must go on the body that `Body()` returns
    // after the change.
    if (withBody) {
        footballer->SetBody(uniform.BodyTemplate);
    }
    footballer->Body()->SetCharacterUniform(uniform.UniformMaterial);
    return true;
}

void CustomizationController::ChangeSelectedItem(const CustomizationItemData& item, bool customizationViewActive,
                                                 bool packItem) const {
    PlayerData& record = PlayerData::Instance();
    stats::PlayerStats::RequestSave();
    // A single item clears the pack id. An item that comes from `UsePack` must not, since the id
    // stored there is the new one.
    if (!packItem && !record.CurrentPack().empty()) {
        record.SetCurrentPack("");
    }
    switch (item.ItemType) {
        case CustomizationTypes::Hat:
            record.SetCurrentHat(item.Id);
            if (customizationViewActive) {
                ShowHat(record.CurrentHat());
            }
            // Choosing ends the trying of this kind, so a jersey tried later is shown with the
            // chosen hat.
            record.SetTryHatId(kNothingTried);
            break;
        case CustomizationTypes::Jersey:
            record.SetCurrentUniform(item.Id);
            // Always shown: choosing a tournament team dresses the menu's footballer this way.
            ShowUniform(record.CurrentUniform(), /*withBody=*/false);
            record.SetTryUniformId(kNothingTried);
            break;
        case CustomizationTypes::Ball:
            record.SetCurrentBall(item.Id);
            if (customizationViewActive) {
                SceneController::Instance()->InstantiateBall(record.CurrentBall());
            }
            record.SetTryBallId(kNothingTried);
            break;
        case CustomizationTypes::Stadium:
            record.SetCurrentField(item.Id);
            if (customizationViewActive) {
                SceneController::Instance()->SetGameField(record.CurrentField());
            }
            break;
        // Other kinds have no current id here: for them only the save request and the clearing of
        // the pack take effect.
        default: break;
    }
}

void CustomizationController::UsePack(const store::VipPackData& pack) const {
    PlayerData::Instance().SetCurrentPack(pack.PackId);
    stats::PlayerStats::RequestSave();
    for (const CustomizationItemData* item : pack.Customizations) {
        ChangeSelectedItem(*item, /*customizationViewActive=*/true, /*packItem=*/true);
    }
}

void CustomizationController::TryItem(const CustomizationItemData& item) {
    // Guards only against the same item twice in a row. Trying A, then B, then A shows A again.
    if (_previouslyTriedItem == player::ItemData(item)) {
        return;
    }
    PlayerData& record = PlayerData::Instance();
    switch (item.ItemType) {
        case CustomizationTypes::Hat:
            if (ShowHat(item.Id)) {
                record.SetTryHatId(item.Id);
            }
            break;
        case CustomizationTypes::Jersey:
            if (ShowUniform(item.Id, /*withBody=*/true)) {
                record.SetTryUniformId(item.Id);
                // The jersey came with its own body, so the hat has to be put on again. With hat 4
                // current and hat 7 tried, the new body wears hat 7; with none tried, hat 4.
                ShowHat(record.TryHatId() != kNothingTried ? record.TryHatId() : record.CurrentHat());
            }
            break;
        case CustomizationTypes::Ball:
            SceneController::Instance()->InstantiateBall(item.Id);
            record.SetTryBallId(item.Id);
            break;
        case CustomizationTypes::Stadium: SceneController::Instance()->SetGameField(item.Id); break;
        default: break;
    }
    _previouslyTriedItem = item;
}

void CustomizationController::LoadCurrentItems() {
    PlayerData& record = PlayerData::Instance();
    // Without this, `TryItem` would take the last tried item for a repeat and not show it,
    // although the scene has gone back.
    _previouslyTriedItem.reset();
    SceneController::Instance()->InstantiateBall(record.CurrentBall());
    record.SetTryBallId(kNothingTried);
    record.SetTryUniformId(kNothingTried);
    record.SetTryHatId(kNothingTried);
    SceneController::Instance()->SetGameField(record.CurrentField());
    // Body and uniform come before the hat, which is put on whatever body is there at that moment.
    ShowUniform(record.CurrentUniform(), /*withBody=*/true);
    ShowHat(record.CurrentHat());
}

void CustomizationController::OnPreviewPack(const store::VipPackData& pack) {
    for (const CustomizationItemData* item : pack.Customizations) {
        TryItem(*item);
    }
}

void CustomizationController::OnUseCustomization(const CustomizationItemData* item) const {
    if (item != nullptr) {
        ChangeSelectedItem(*item, /*customizationViewActive=*/false, /*packItem=*/false);
    }
}

void CustomizationController::OnPanelClosed(const std::string& contentType) {
    if (contentType == navigation::ContentTypes::CustomizationPanel) {
        LoadCurrentItems();
    }
}

} // namespace quendrix::progression
