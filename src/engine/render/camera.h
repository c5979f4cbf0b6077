#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace quendrix::engine {

class Texture;
class Viewpoint;
struct View;

/// Shows the scene in perspective along its object's forward axis, on the screen or in a texture.
class Camera final : public Component {
public:
    Camera();

    /// The oldest active, enabled camera that draws to the screen; it is the only one that does. May be null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Width over height.
    float Aspect() const;
    LayerMask CullingMask() const { return _layers; }
    void SetCullingMask(LayerMask layers) { _layers = layers; }
    /// What it draws into each frame (authored as `textureSize`), or null when it draws to the screen.
    const std::shared_ptr<Texture>& TargetTexture() const { return _target; }

    /// x and y are in pixels from the bottom left; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    /// As it is drawn.
    Viewpoint Eye() const;
    /// With nothing in it yet.
    View EmptyView() const;

private:
    Vec2 PixelSize() const;
    /// How many pixels one unit covers, one unit ahead.
    float FocalLength() const;

    float _fieldOfView = 60;
    float _near = 0.3F;
    float _far = 600;
    LayerMask _layers = LayerMask::All();
    /// Shown in place of the sky; it may be clear.
    std::optional<Color> _background;
    std::shared_ptr<Texture> _target;
};

} // namespace quendrix::engine
