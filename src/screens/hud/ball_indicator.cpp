/*
 * Places a marker at the screen's edge while the ball is out of view. Late in each frame the
 * ball's position is projected and turned into canvas units from the centre, which decide whether
 * the marker shows and where. Without a camera, a ball or a match in play the marker is left as it
 * is, so Hide lasts only until an update that has all three.
 */
#include "screens/hud/ball_indicator.h"

#include "characters/character_behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::screens {
namespace {

using engine::Vec2;

bool IsPlaying() {
    const match::MatchController* match = match::SceneController::CurrentMatch();
    return match != nullptr && match->State() == match::GameState::Playing;
}

} // namespace

void BallIndicator::Describe(engine::Fields& fields) {
    fields.Required("marker", _ballIndicatorTransform);
    fields.Required("backgroundImage", _ballIndicatorBackgroundImage);
    fields.Required("defaultColor", _ballIndicatorDefaultColor);
    fields.Optional("margin", _margin);
}

void BallIndicator::SetCamera(engine::Camera* gameCam) {
    _gameCam = gameCam;
}

void BallIndicator::OnBallKeeperChanged(const characters::CharacterBehaviour* keeper) {
    _ballIndicatorBackgroundImage->SetColor(keeper != nullptr ? keeper->Team().UniformData->MainColor
                                                              : _ballIndicatorDefaultColor);
}

void BallIndicator::Hide() {
    _ballIndicatorTransform->GetObject().SetActive(false);
}

void BallIndicator::OnLateUpdate() {
    if (!_ball || !_gameCam || !IsPlaying()) {
        return;
    }
    const engine::Vec3 onScreen = _gameCam->WorldToScreenPoint(_ball->DrawnPosition());
    // At or behind the camera the projected point gives no usable direction, so the marker keeps
    // its last state.
    if (onScreen.z <= 0) {
        return;
    }
    const Vec2 canvas = engine::RectTransform::Of(GetObject()).Size();
    // On a canvas 720 wide and a screen of 1080, a ball at x 1620 gives (1.5 - 0.5) * 720 = 720,
    // past the half width of 360.
    const Vec2 point = (Vec2(onScreen) / engine::Screen::Size() - 0.5F) * canvas;
    const bool outside = std::abs(point.x) > canvas.x / 2 || std::abs(point.y) > canvas.y / 2;
    _ballIndicatorTransform->GetObject().SetActive(outside);
    if (outside) {
        // It keeps to the margin that every screen leaves free, where a banner advert may lie.
        const Vec2 reach = glm::max((canvas - _ballIndicatorTransform->Size()) / 2.0F - _margin, Vec2(0));
        // There, a marker 80 wide with a margin of 20 has a reach of 320 - 20 = 300, so x 720
        // becomes 300. The floor of 0 keeps the bounds in order when the marker hardly fits.
        _ballIndicatorTransform->SetAnchoredPosition(glm::clamp(point, -reach, reach));
    }
}

} // namespace quendrix::screens
