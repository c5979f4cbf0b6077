#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "progression/customization/customizations_set.h"

namespace quendrix::engine {
class ParticleSystem;
class Renderer;
} // namespace quendrix::engine

namespace quendrix::characters {

class CharacterBehaviour;
enum class CharacterStates;
class Complexion;
class RagdollHelper;

/// The visible side of a footballer, in a match, in the menu or in CoinRush: its uniform, hat and effects.
class PlayerBodyBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Moves under the character, follows its state, and shows the set of its side.
    void SetParent(CharacterBehaviour& parent);
    /// The CoinRush form: stays under that object, follows no match state, and shows the player's set or none.
    void SetCoinRushParent(engine::Object& parent, bool wearsPlayerSet);
    /// A named set's effects replace the standard ones.
    void AssignSet(const progression::CustomizationsSet& set);
    /// Null changes nothing.
    void SetCharacterUniform(const engine::MaterialPtr& uniformMaterial);
    /// An empty template leaves the head bare.
    void SetCharacterHat(const engine::Template& hat);
    /// Back to its parent's pose.
    void Reset();

    /// The sprint effects play from level 1, and the fury effects from level 2.
    void SetRunningLevel(int level);
    void StopRunningParticles() { SetRunningLevel(-1); }
    void ToggleFullChargeParticle(bool on);
    void FireCollisionParticle();
    /// Raised whenever the running level is set.
    engine::Event<bool>& FurryModeActivated() { return _furryModeActivated; }

    characters::Complexion& Complexion() const { return *_complexion; }
    virtual float GetHeight() const { return 2; }
    engine::Object& HatParenTransform() const { return *_hatParenTransform; }
    /// These two may be null.
    engine::Object* HatTransform() const { return _hatTransform.Get(); }
    engine::Object* UniformEffects() const { return _uniformEffects.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void LeaveParent();
    void ShowSet(const progression::CustomizationsSet& set, bool withEffects);
    void OnStateChanged(CharacterBehaviour& character, CharacterStates state);
    void OnPlayerSetChanged(bool equippedNewSet);
    void OnRagdolled(RagdollHelper& ragdoll) { ToggleSetEffects(ragdoll, false); }
    void OnRagdollDisabled(RagdollHelper& ragdoll) { ToggleSetEffects(ragdoll, true); }
    void ToggleSetEffects(const RagdollHelper& ragdoll, bool on);

    engine::Event<bool> _furryModeActivated;
    std::vector<engine::Ref<engine::Renderer>> _uniformRenderers;
    engine::Ref<characters::Complexion> _complexion;
    engine::Ref<engine::Object> _hatParenTransform;
    engine::Ref<engine::Object> _uniformSpecialEffectRoot;
    std::vector<engine::Ref<engine::ParticleSystem>> _sprintParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _furyParticles;
    engine::Ref<engine::ParticleSystem> _collideParticle;
    engine::Ref<engine::ParticleSystem> _fullChargeParticle;
    engine::Ref<engine::Object> _replaceableParticleRoot;

    engine::Ref<CharacterBehaviour> _parent;
    engine::Ref<engine::Object> _hatTransform;
    engine::Ref<engine::Object> _uniformEffects;
};

} // namespace quendrix::characters
