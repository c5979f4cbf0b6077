#include "engine/render/frame.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/model/level_builder.h"
#include "engine/render/model/model.h"
#include "engine/render/screen.h"
#include "engine/render/sun.h"
#include "engine/ui/canvas_drawing.h"

namespace quendrix::engine {
namespace {

constexpr Vec3 kDefaultSunAngles{56, 40, 0};
/// A lower sun would stretch the shadows without end.
constexpr float kLeastSunDescent = 0.2F;

void Light(View& view) {
    const std::vector<Sun*> suns = Roster<Sun>::ActiveAndEnabled();
    view.sunDirection = suns.empty() ? Euler(kDefaultSunAngles) * kForward : suns.front()->GetObject().Forward();
    view.hasShadows = (suns.empty() || suns.front()->CastsShadows()) && view.sunDirection.y < -kLeastSunDescent &&
                      Screen::DrawsShadows();
}

View LookOnce(const Camera& camera, const std::vector<Drawable*>& drawables) {
    View view = camera.EmptyView();
    Light(view);
    for (const Drawable* drawable : drawables) {
        if (view.layers.Contains(drawable->GetObject().Layer())) {
            Guarded([&] { drawable->Submit(view); });
        }
    }
    view.Sort();
    return view;
}

/// Levels of detail that the view cannot do without, and that no level next to them can stand in for, are built side
/// by side rather than one after the other as the view meets them; the view is then taken again.
View Look(const Camera& camera, const std::vector<Drawable*>& drawables) {
    LevelBuilder::Gathering gathering;
    View view = LookOnce(camera, drawables);
    if (gathering.Finish()) {
        view = LookOnce(camera, drawables);
    }
    return view;
}

} // namespace

Frame Frame::Collect() {
    ModelPart::CountFrame();
    Frame frame{.time = static_cast<float>(Time::Now())};
    const std::vector<Drawable*> drawables = Roster<Drawable>::ActiveAndEnabled();
    for (const Camera* camera : Roster<Camera>::ActiveAndEnabled()) {
        if (camera->TargetTexture()) {
            frame.views.push_back(Look(*camera, drawables));
        }
    }
    DrawCanvases(frame.lists);
    // A screen that covers the scene with an opaque picture, such as the result after a match, leaves it undrawn.
    const Rect pixelCentres{Vec2(0.5F), Screen::Size() - 0.5F};
    const bool hidden =
        std::ranges::any_of(frame.lists, [&](const DrawList& list) { return !list.world && list.Hides(pixelCentres); });
    if (const Camera* main = Camera::Main(); main != nullptr && !hidden) {
        frame.views.push_back(Look(*main, drawables));
    }
    return frame;
}

} // namespace quendrix::engine
