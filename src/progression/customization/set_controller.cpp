/*
 * Works out whether the pieces the player shows belong together and announces when the answer
 * changes. Six outfit events lead to one check, which resolves each slot to an item, compares the
 * pack names of the pieces and raises the event if the result differs from the last one. Team
 * line-ups go through the same comparison without a ball. The active flag and the last announced
 * name live in shared state, so the static methods depend on initialization having run.
 */
#include "progression/customization/set_controller.h"

#include "engine/values/strings.h"
#include "match/teams/team_data.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "store/premium_shop_controller.h"

namespace quendrix::progression {
namespace {

using player::PlayerData;
using player::StatKeys;

struct Statics {
    engine::Event<bool> playerSetChanged;
    /// Nothing for pieces that do not match, which is a change from the empty name of pieces outside any pack.
    std::optional<std::string> announcedName;
    bool active = false;
};

// Subscribing and unsubscribing both walk this one list, so a source added here is attached and
// detached alike.
std::array<engine::Event<>*, 6> OutfitChanges() {
    return {&StatKeys::CurrentUniform.Changed(), &StatKeys::CurrentHat.Changed(), &StatKeys::CurrentBall.Changed(),
            &StatKeys::TryHatId.Changed(),       &StatKeys::TryBallId.Changed(),  &StatKeys::TryUniformId.Changed()};
}

template <class T>
const T* Shown(int triedId, int wornId) {
    // Each slot falls back on its own: trying hat 7 over jersey 3 and ball 2 compares 3, 7 and 2.
    return CustomizationController::Instance()->GetCustomizationItem<T>(
        triedId != PlayerData::InvalidCustomizationId ? triedId : wornId);
}

} // namespace

void SetController::Initialize() {
    if (Enabled()) {
        for (engine::Event<>* changed : OutfitChanges()) {
            changed->Subscribe(&CheckAndSetPlayerSet);
        }
        // Must be set before the check below, because the player's set comes back empty while this
        // is false.
        engine::State<Statics>().active = true;
    }
    CheckAndSetPlayerSet();
}

void SetController::Dispose() {
    for (engine::Event<>* changed : OutfitChanges()) {
        changed->Unsubscribe(&CheckAndSetPlayerSet);
    }
}

bool SetController::Active() {
    return engine::State<Statics>().active;
}

bool SetController::Enabled() {
    return store::PremiumShopController::IsInitialized();
}

engine::Event<bool>& SetController::PlayerSetChanged() {
    return engine::State<Statics>().playerSetChanged;
}

void SetController::CheckAndSetPlayerSet() {
    const CustomizationsSet set = GetPlayerSet();
    const std::optional<std::string> name =
        HasSetEquipped(set.Uniform, set.Hat, set.Ball) ? std::optional(set.SetName) : std::nullopt;
    // The new name is stored before the event goes out, so a handler that causes another check
    // compares against the current state. Going from pack A to mixed pieces raises false; swapping
    // one mixed outfit for another raises nothing.
    if (std::exchange(engine::State<Statics>().announcedName, name) != name) {
        PlayerSetChanged().Raise(!engine::Trim(set.SetName).empty());
    }
}

CustomizationsSet SetController::GetPlayerSet() {
    if (!Active()) {
        return {};
    }
    const PlayerData& record = PlayerData::Instance();
    return GetSet(Shown<UniformItemData>(record.TryUniformId(), record.CurrentUniform()),
                  Shown<HatItemData>(record.TryHatId(), record.CurrentHat()),
                  Shown<BallItemData>(record.TryBallId(), record.CurrentBall()));
}

CustomizationsSet SetController::GetTeamSet(const match::TeamData& team) {
    return GetSet(team.UniformData, team.HatData, nullptr);
}

CustomizationsSet SetController::GetSet(const UniformItemData* uniform, const HatItemData* hat,
                                        const BallItemData* ball) {
    if (!Active()) {
        return {};
    }
    // The name is empty both for pieces that differ and for matching pieces outside a pack, so
    // callers that must tell these apart ask HasSetEquipped.
    return {HasSetEquipped(uniform, hat, ball) ? uniform->SetPieceOf : std::string(), uniform, ball, hat,
            GetBonuses(uniform, hat, ball)};
}

bool SetController::HasSetEquipped(const UniformItemData* uniform, const HatItemData* hat, const BallItemData* ball) {
    return uniform != nullptr && hat != nullptr && uniform->SetPieceOf == hat->SetPieceOf &&
           (ball == nullptr || ball->SetPieceOf == hat->SetPieceOf);
}

SetBonuses SetController::GetBonuses(const UniformItemData* uniform, const HatItemData* hat, const BallItemData* ball) {
    // Pieces can match without a pack being found for their name; they then get default bonuses.
    const store::VipPackData* pack =
        HasSetEquipped(uniform, hat, ball)
            ? store::PremiumShopController::GetVipItemGroup().GetVipItemById(uniform->SetPieceOf)
            : nullptr;
    return pack != nullptr ? pack->SetBonuses : SetBonuses();
}

} // namespace quendrix::progression
