#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/model/dressed_model.h"

namespace quendrix::engine {

/// Draws a model at its object's pose.
class Renderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(View& view) const override;

    const ModelPtr& GetModel() const { return _dressed.model; }
    void SetModel(ModelPtr model) { _dressed.model = std::move(model); }

    /// What the shapes of a slot are drawn with, in place of the model's own material; null when nothing is.
    /// The main slot holds every shape that names no other.
    MaterialPtr SharedMaterial(const std::string& slot = kMainSlot) const;
    void SetSharedMaterial(MaterialPtr material, const std::string& slot = kMainSlot);

    /// Multiplies every colour; an alpha below 1 fades the model.
    const Color& Tint() const { return _dressed.tint; }
    void SetTint(const Color& tint) { _dressed.tint = tint; }
    /// 0..1: how high the shapes that have a `hop` jump. It costs nothing, however large the crowd.
    float Cheer() const { return _dressed.cheer; }
    void SetCheer(float cheer) { _dressed.cheer = cheer; }

    /// In world space.
    Bounds WorldBounds() const;

private:
    DressedModel _dressed;
};

} // namespace quendrix::engine
