/*
 * Builds the scene around one subject: it is placed, its objects are switched, and only then are
 * materials, sky, ground and a camera added. The order matters, because the camera is framed on
 * the renderers collected after switching.
 */
#include "studio.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/sun.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace quendrix::tools {
namespace {

using namespace engine;

Object& Instantiate(const std::string& name, std::string yaml) {
    Assets::AddText(name + ".yaml", std::move(yaml));
    return Template(name).Instantiate();
}

// Told apart by top-level keys alone; whatever has none of these is instantiated as a template.
bool IsModel(const std::string& asset) {
    const DataNode& root = Assets::Data(asset);
    return root.Find("shape") != nullptr || root.Find("shapes") != nullptr || root.Find("model") != nullptr;
}

Object& Place(const std::string& asset) {
    if (IsModel(asset)) {
        return Instantiate("studio/model", fmt::format("components: {{Renderer: {{model: {}}}}}", asset));
    }
    // Starts inactive so that `Stage` can switch its parts before it goes live. The searches below
    // must therefore include inactive objects.
    Object& subject = Template(asset).Instantiate({.active = false});
    if (subject.GetComponentInChildren<UiElement>(Search::IncludeInactive) != nullptr &&
        subject.GetComponentInChildren<Renderer>(Search::IncludeInactive) == nullptr) {
        subject.SetParent(&Instantiate("studio/canvas", "components: {Canvas: {}}"), Keep::LocalPose);
    }
    return subject;
}

void Switch(Object& subject, const std::vector<std::string>& paths, bool on) {
    for (const std::string& path : paths) {
        Object* found = subject.Find(path);
        if (found == nullptr) {
            throw std::runtime_error(fmt::format("There is no object '{}'", path));
        }
        found->SetActive(on);
    }
}

Bounds BoundsOf(const std::vector<Renderer*>& renderers) {
    // Starts from the first renderer's box, not an empty one at the origin, which would stretch
    // the frame for a subject that stands elsewhere.
    Bounds bounds = renderers.empty() ? Bounds::Around({}, Vec3(4)) : renderers.front()->WorldBounds();
    for (const Renderer* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds().min);
        bounds.Encapsulate(renderer->WorldBounds().max);
    }
    return bounds;
}

void AddCamera(const Bounds& subject, const Shot& shot) {
    Camera& camera = Object::Create("Camera").AddComponent<Camera>();
    camera.SetFieldOfView(shot.fieldOfView);
    const Quat rotation = Euler({shot.pitch, 180 + shot.yaw, 0});
    // The narrower side of the picture decides the distance. At 30 degrees and 540x960, tan(15°) =
    // 0.268 times 0.5625 is 0.151, so extents of length 1 put the camera about 6.6 away.
    const float slope = std::tan(glm::radians(shot.fieldOfView) / 2) * std::min(camera.Aspect(), 1.0F);
    const Vec3 at = shot.at.value_or(subject.Center());
    camera.GetObject().SetPosition(
        shot.from.value_or(at - rotation * kForward * glm::length(subject.Extents()) / slope));
    camera.GetObject().LookAt(at);
    if (!shot.from) {
        Object::Create("Sun").AddComponent<Sun>().GetObject().SetRotation(Euler({50, 220 + shot.yaw, 0}));
    }
}

} // namespace

void Stage(const std::string& asset, const Shot& shot) {
    Object& subject = Place(asset);
    Switch(subject, shot.shown, true);
    // Hiding comes second, so a path given in both lists ends up off.
    Switch(subject, shot.hidden, false);
    subject.SetActive(true);

    // Collected before the ground exists, so its 400-unit quad neither takes the material nor
    // widens the framing.
    const std::vector<Renderer*> renderers = subject.GetComponentsInChildren<Renderer>();
    for (Renderer* renderer : shot.material.empty() ? std::vector<Renderer*>() : renderers) {
        renderer->SetSharedMaterial(Assets::Load<Material>(shot.material));
    }
    if (!shot.sky.empty()) {
        Sky::SetCurrent(Assets::Load<Sky>(shot.sky));
    }
    if (shot.ground) {
        Instantiate("studio/ground", "components: {Renderer: {model: {shape: quad, size: 400, color: grass}}}");
    }
    // A subject's own camera gives way only to an explicit `from`. Otherwise it is kept, and `at`,
    // `yaw`, `pitch` and `fieldOfView` have no effect.
    if (Camera* own = Camera::Main(); own != nullptr && shot.from) {
        own->SetEnabled(false);
    }
    if (Camera::Main() == nullptr) {
        AddCamera(BoundsOf(renderers), shot);
    }
}

} // namespace quendrix::tools
