/*
 * Draws a charge bar and a direction arrow that stay aligned with the camera. Show picks the
 * sprites and stores the camera, and until then the late update does nothing. After that, each
 * late update turns the indicator, then takes the fill and the direction from the derived class.
 * The arrow and the marker are optional and take turns being visible.
 */
#include "characters/indicator/player_indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "player/config/game_config.h"

namespace quendrix::characters {
namespace {

constexpr float kLongArrowRadius = 1.6F;
constexpr float kShortArrowRadius = 1.38F;
// A fill this close to 1 already counts as full, so the colour does not hinge on an exact float.
constexpr float kFullFill = 0.99F;
constexpr engine::Color kFullColor{0, 1, 0, 1};
constexpr engine::Color kChargingColor{1, 1, 1, 1};

} // namespace

void IndicatorView::Describe(engine::Fields& fields) {
    fields.Required("fillBarImage", _fillBarImage);
    fields.Required("arrowImage", _arrowImage);
    fields.Required("arrowShadowImage", _arrowShadowImage);
    fields.Required("arrowBig", _arrowBig);
    fields.Required("arrowSmall", _arrowSmall);
    fields.Optional("directionArrow", _directionArrow);
    fields.Optional("marker", _marker);
}

void IndicatorView::Show(engine::Camera& gameCam) {
    const bool longArrow = player::GameConfig::Instance().UseLongArrow;
    _arrowImage->SetSprite(longArrow ? _arrowBig : _arrowSmall);
    _arrowShadowImage->SetSprite(_arrowImage->Sprite());
    _arrowRadius = longArrow ? kLongArrowRadius : kShortArrowRadius;
    _camera = &gameCam;
    // Read before the first late update overwrites the rotation, as it is the authored tilt that
    // every later rotation builds on.
    _initialRotation = GetObject().LocalRotation();
    SetFullBar(false);
}

void IndicatorView::OnLateUpdate() {
    if (!_camera) {
        return;
    }
    // Dropping the height leaves only the camera's turn about the vertical axis, so its pitch does
    // not tilt the indicator.
    GetObject().SetRotation(engine::LookRotation(engine::WithY(_camera->GetObject().Forward(), 0)) * _initialRotation);
    const float fill = GetFillAmount();
    _fillBarImage->SetFillAmount(fill);
    SetFullBar(fill >= kFullFill);
    if (_directionArrow && _directionArrow->GetObject().IsActiveSelf()) {
        UpdateArrowDirection();
    }
}

void IndicatorView::SetFullBar(bool full) {
    // Sets the colour only when the state flips, not on every frame.
    if (std::exchange(_fullBar, full) != full) {
        _fillBarImage->SetColor(full ? kFullColor : kChargingColor);
    }
}

void IndicatorView::UpdateArrowDirection() {
    // Flattened so that a leaning character does not lift the arrow off the indicator's plane.
    const engine::Vec3 forward = engine::WithY(GetForward(), 0);
    // Looking straight down with `forward` as the up direction lays the image flat, its top edge
    // pointing where the character faces.
    _directionArrow->GetObject().SetRotation(engine::LookRotation(-engine::kUp, forward));
    // In the indicator's own plane, which turns with the camera.
    _directionArrow->SetAnchoredPosition(engine::Vec2(glm::inverse(GetObject().Rotation()) * forward) * _arrowRadius);
}

void IndicatorView::ToggleDirectionArrow(bool on) {
    if (_directionArrow) {
        _directionArrow->GetObject().SetActive(on);
    }
    if (_marker) {
        // The marker takes the arrow's place, so hiding both needs HideMarker afterwards.
        _marker->SetActive(!on);
    }
}

void IndicatorView::HideMarker() {
    if (_marker) {
        _marker->SetActive(false);
    }
}

} // namespace quendrix::characters
