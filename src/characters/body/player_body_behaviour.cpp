/*
 * Keeps a footballer's body dressed and its particles in step with whatever it hangs under. State
 * changes of the character become a running level, while set changes, from a new parent or from
 * the global set event, all end in ShowSet. The hat and the uniform effects are pooled objects,
 * held one at a time and recycled before a successor is spawned. The global subscriptions last
 * from enable to disable, the one on the character from SetParent to LeaveParent.
 */
#include "characters/body/player_body_behaviour.h"

#include "characters/body/complexion.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/character_behaviour.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "progression/customization/customization_item_data.h"
#include "progression/customization/set_controller.h"

namespace quendrix::characters {
namespace {

using foundation::KivObjectPoolManager;
using progression::SetController;

void Toggle(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool on) {
    for (const auto& system : systems) {
        if (on) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

// A name of nothing but blanks counts as none. AssignSet goes by this when it decides whether the
// set's own effects may show.
bool IsNamed(const progression::CustomizationsSet& set) {
    return set.SetName.find_first_not_of(" \t\r\n") != std::string::npos;
}

} // namespace

void PlayerBodyBehaviour::Describe(engine::Fields& fields) {
    fields.Required("uniformRenderers", _uniformRenderers);
    fields.Required("complexion", _complexion);
    fields.Required("hatParent", _hatParenTransform);
    fields.Required("uniformSpecialEffectRoot", _uniformSpecialEffectRoot);
    fields.Required("sprintParticles", _sprintParticles);
    fields.Required("furyParticles", _furyParticles);
    fields.Required("collideParticle", _collideParticle);
    fields.Required("fullChargeParticle", _fullChargeParticle);
    fields.Required("replaceableParticleRoot", _replaceableParticleRoot);
}

void PlayerBodyBehaviour::OnEnable() {
    SetController::PlayerSetChanged().Subscribe(this, &PlayerBodyBehaviour::OnPlayerSetChanged);
    RagdollHelper::Ragdolled().Subscribe(this, &PlayerBodyBehaviour::OnRagdolled);
    RagdollHelper::RagdollDisabled().Subscribe(this, &PlayerBodyBehaviour::OnRagdollDisabled);
}

void PlayerBodyBehaviour::OnDisable() {
    // OnEnable does not take the character back, so after a switch-off SetParent has to be called
    // again before state changes reach this body.
    LeaveParent();
    SetController::PlayerSetChanged().Unsubscribe(this, &PlayerBodyBehaviour::OnPlayerSetChanged);
    RagdollHelper::Ragdolled().Unsubscribe(this, &PlayerBodyBehaviour::OnRagdolled);
    RagdollHelper::RagdollDisabled().Unsubscribe(this, &PlayerBodyBehaviour::OnRagdollDisabled);
}

void PlayerBodyBehaviour::SetParent(CharacterBehaviour& parent) {
    GetObject().SetParent(&parent.GetObject(), engine::Keep::LocalPose);
    Reset();
    // Has to run before _parent is overwritten, because it unsubscribes from the character held
    // there. Otherwise the old one would go on driving the effects of this body.
    LeaveParent();
    _parent = &parent;
    parent.StateChanged().Subscribe(this, &PlayerBodyBehaviour::OnStateChanged);
    AssignSet(parent.Side() == match::Side::Away ? SetController::GetTeamSet(parent.Team())
                                                 : SetController::GetPlayerSet());
}

void PlayerBodyBehaviour::SetCoinRushParent(engine::Object& parent, bool wearsPlayerSet) {
    GetObject().SetParent(&parent, engine::Keep::LocalPose);
    Reset();
    LeaveParent();
    AssignSet(wearsPlayerSet ? SetController::GetPlayerSet() : progression::CustomizationsSet{});
}

void PlayerBodyBehaviour::LeaveParent() {
    // The field is emptied in the same step, so a second call, or one without a character, does
    // nothing.
    if (const auto parent = std::exchange(_parent, nullptr)) {
        parent->StateChanged().Unsubscribe(this, &PlayerBodyBehaviour::OnStateChanged);
    }
}

void PlayerBodyBehaviour::Reset() {
    GetObject().SetLocalPosition(engine::Vec3(0));
    GetObject().SetLocalRotation(engine::kNoRotation);
}

void PlayerBodyBehaviour::AssignSet(const progression::CustomizationsSet& set) {
    ShowSet(set, IsNamed(set));
}

void PlayerBodyBehaviour::OnPlayerSetChanged(bool equippedNewSet) {
    // Here the event's flag, not the set's name, decides whether the effects may show.
    ShowSet(SetController::GetPlayerSet(), equippedNewSet);
}

void PlayerBodyBehaviour::ShowSet(const progression::CustomizationsSet& set, bool withEffects) {
    if (const auto old = std::exchange(_uniformEffects, nullptr)) {
        // A ragdoll may have left it switched off, and the pool hands it out as it got it.
        old->SetActive(true);
        KivObjectPoolManager::Recycle(*old);
    }
    if (withEffects && set.Uniform != nullptr && set.Uniform->SpecialEffects()) {
        _uniformEffects = &KivObjectPoolManager::Spawn(set.Uniform->SpecialEffects(), _uniformSpecialEffectRoot.Get());
    }
    // The standard particles show exactly when no set effects were spawned, so a set without
    // effects brings them back.
    _replaceableParticleRoot->SetActive(!_uniformEffects);
}

void PlayerBodyBehaviour::ToggleSetEffects(const RagdollHelper& ragdoll, bool on) {
    // The ragdoll events are shared by all bodies, so those of others arrive here too. Only a
    // helper on this very object counts.
    if (_uniformEffects && &ragdoll.GetObject() == &GetObject()) {
        _uniformEffects->SetActive(on);
    }
}

void PlayerBodyBehaviour::SetCharacterUniform(const engine::MaterialPtr& uniformMaterial) {
    if (uniformMaterial) {
        for (const auto& renderer : _uniformRenderers) {
            renderer->SetSharedMaterial(uniformMaterial);
        }
    }
}

void PlayerBodyBehaviour::SetCharacterHat(const engine::Template& hat) {
    // The old hat goes back to the pool even when the new template is empty, which is how a hat is
    // taken off.
    if (const auto old = std::exchange(_hatTransform, nullptr)) {
        KivObjectPoolManager::Recycle(*old);
    }
    if (!hat) {
        return;
    }
    _hatTransform = &KivObjectPoolManager::Spawn(hat, _hatParenTransform.Get());
    // A pooled hat may last have been worn on another layer, so the layer is copied at every
    // spawn, to the hat and to its first child if it has one.
    _hatTransform->SetLayer(GetObject().Layer());
    if (_hatTransform->ChildCount() > 0) {
        _hatTransform->Child(0).SetLayer(GetObject().Layer());
    }
}

void PlayerBodyBehaviour::OnStateChanged(CharacterBehaviour& character, CharacterStates state) {
    const bool running = state == CharacterStates::Running || state == CharacterStates::Dribbling;
    // Any other state gives -1, which is below both thresholds, so the end of a run stops the
    // sprint and fury effects and raises the event with false.
    SetRunningLevel(running ? character.BoostLevel() : -1);
}

void PlayerBodyBehaviour::SetRunningLevel(int level) {
    Toggle(_sprintParticles, level > 0);
    Toggle(_furyParticles, level > 1);
    _furryModeActivated.Raise(level > 1);
}

void PlayerBodyBehaviour::ToggleFullChargeParticle(bool on) {
    if (on) {
        _fullChargeParticle->Play();
    } else {
        _fullChargeParticle->Stop();
        // Stopping is enough for the running effects, but here the particles already in the air
        // are removed too, so that the charge vanishes at once.
        _fullChargeParticle->Clear();
    }
}

void PlayerBodyBehaviour::FireCollisionParticle() {
    _collideParticle->Play();
}

} // namespace quendrix::characters
