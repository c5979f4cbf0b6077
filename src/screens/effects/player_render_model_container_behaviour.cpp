/*
 * Switches the showroom on and off as panels and overlays open and close, and feeds its picture to
 * a screen's image. The container looks up each announced content type among its cameras.
 * ShowroomImage then takes the target texture of the camera it finds under the player model's
 * parent.
 */
#include "screens/effects/player_render_model_container_behaviour.h"

#include "characters/body/player_body_behaviour.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "match/scene_controller.h"
#include "navigation/nav.h"

namespace quendrix::screens {

void PlayerRenderModelContainerBehaviour::OnStart() {
    for (navigation::ContentManagerBase* manager : std::initializer_list<navigation::ContentManagerBase*>{
             navigation::Nav::Overlay().Get(), navigation::Nav::Panel().Get()}) {
        manager->Opening().Subscribe(this, [this](const std::string& contentType) { Show(contentType, true); });
        manager->Closed().Subscribe(this, [this](const std::string& contentType) { Show(contentType, false); });
    }
    // Switched off only after subscribing, since these events are what switch it on again.
    GetObject().SetActive(false);
}

// A content type with no camera listed changes nothing, whether it opens or closes.
void PlayerRenderModelContainerBehaviour::Show(const std::string& contentType, bool shown) const {
    if (const auto* camera = _cameras.Find(contentType)) {
        GetObject().SetActive(shown);
        (*camera)->SetActive(shown);
    }
}

void ShowroomImage::OnEnable() {
    // The manager has announced the screen by now, so its camera is the one that is on.
    const engine::Object& showroom = *match::SceneController::Instance()->PlayerModel()->GetObject().Parent();
    if (const auto* camera = showroom.GetComponentInChildren<engine::Camera>()) {
        GetComponent<engine::RawImage>()->SetTexture(camera->TargetTexture());
    }
}

} // namespace quendrix::screens
