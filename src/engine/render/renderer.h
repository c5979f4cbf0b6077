#pragma once

#include <map>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/model/model.h"

namespace quendrix::engine {

/// Draws a model at its object's pose.
class Renderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(View& view) const override;

    const ModelPtr& GetModel() const { return _model; }
    void SetModel(ModelPtr model) { _model = std::move(model); }

    /// What the shapes of a slot are drawn with, in place of the model's own material; null when nothing is.
    /// The main slot holds every shape that names no other.
    MaterialPtr SharedMaterial(const std::string& slot = kMainSlot) const;
    void SetSharedMaterial(MaterialPtr material, const std::string& slot = kMainSlot);

    /// Multiplies every colour; an alpha below 1 fades the model.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    /// 0..1: how high the shapes that have a `hop` jump. It costs nothing, however large the crowd.
    float Cheer() const { return _cheer; }
    void SetCheer(float cheer) { _cheer = cheer; }

    /// In world space.
    Bounds WorldBounds() const;

private:
    const Material& MaterialOf(const ModelPart& part) const;

    ModelPtr _model;
    std::map<std::string, MaterialPtr> _materials;
    Color _tint;
    float _cheer = 0;
    bool _castsShadow = true;
};

} // namespace quendrix::engine
