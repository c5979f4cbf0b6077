/*
 * Converts between world points and pixels, and packs the camera's settings into the viewpoint and
 * empty view used for drawing. Both conversions rest on PixelSize and FocalLength, which follow
 * the target texture if there is one and the screen otherwise. They use the object's Position,
 * whereas Eye uses its DrawnPosition.
 */
#include "engine/render/camera.h"

#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"

namespace quendrix::engine {

Camera::Camera() {
    Roster<Camera>::Join(this);
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = Roster<Camera>::ActiveAndEnabled();
    const auto main = std::ranges::find(cameras, nullptr, &Camera::_target);
    return main == cameras.end() ? nullptr : *main;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", _fieldOfView);
    fields.Optional("near", _near);
    fields.Optional("far", _far);
    fields.Optional("layers", _layers);
    fields.Optional("background", _background);
    if (std::array<uint16_t, 2> size{}; fields.Optional("textureSize", size)) {
        _target = std::make_shared<Texture>(size[0], size[1]);
    }
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 seen = glm::inverse(GetObject().Rotation()) * (world - GetObject().Position());
    // A point level with the camera has no projection and is put at the centre. Behind the camera
    // the negative z mirrors the offset, which ScreenToWorldPoint undoes by multiplying by the
    // same z.
    const Vec2 offset = seen.z == 0 ? Vec2(0) : Vec2(seen) / seen.z * FocalLength();
    return {PixelSize() / 2.0F + offset, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec3 ray((Vec2(screen) - PixelSize() / 2.0F) / FocalLength(), 1);
    return GetObject().Position() + GetObject().Rotation() * ray * screen.z;
}

Viewpoint Camera::Eye() const {
    const Vec2 pixels = _target ? _target->Size() : Vec2(Screen::Resolution());
    return {GetObject().DrawnPosition(), GetObject().Rotation(), _fieldOfView, _near, _far, pixels};
}

View Camera::EmptyView() const {
    return {.eye = Eye(),
            .camera = this,
            .layers = _layers,
            .target = _target.get(),
            .sky = Sky::Current(),
            .showsSky = !_background,
            .background = _background.value_or(kBlack)};
}

Vec2 Camera::PixelSize() const {
    return _target ? _target->Size() : Screen::Size();
}

float Camera::FocalLength() const {
    // Half the height over the tangent of half the angle: 1080 pixels at 60 degrees give 540 /
    // 0.577, about 935.
    return PixelSize().y / 2 / std::tan(glm::radians(_fieldOfView) / 2);
}

} // namespace quendrix::engine
