#include "engine/render/frame.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/sun.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_drawing.h"

namespace quendrix::engine {
namespace {

/// The pictures still to be sent ahead, the next last.
struct PicturesAhead {
    std::vector<std::shared_ptr<const Texture>> waiting;
    /// Asked for in this frame, which likely built the screen that shows them, and so none is sent in it.
    bool asked = false;
};

/// The frame last collected, as `Time::FrameCount` counts them.
struct LastCollected {
    int64_t frame = -2;
};

constexpr Vec3 kDefaultSunAngles{56, 40, 0};
/// A lower sun would stretch the shadows without end.
constexpr float kLeastSunDescent = 0.2F;

void Light(View& view) {
    const std::vector<Sun*> suns = Roster<Sun>::ActiveAndEnabled();
    view.sunDirection = suns.empty() ? Euler(kDefaultSunAngles) * kForward : suns.front()->GetObject().Forward();
    view.hasShadows = (suns.empty() || suns.front()->CastsShadows()) && view.sunDirection.y < -kLeastSunDescent &&
                      Screen::QualityLevel() > Screen::kLowQuality;
}

View Look(const Camera& camera, const std::vector<Drawable*>& drawables) {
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

} // namespace

Frame Frame::Collect() {
    Frame frame{.time = static_cast<float>(Time::Now())};
    const std::vector<Drawable*> drawables = Roster<Drawable>::ActiveAndEnabled();
    for (const Camera* camera : Roster<Camera>::ActiveAndEnabled()) {
        if (camera->TargetTexture()) {
            frame.views.push_back(Look(*camera, drawables));
        }
    }
    DrawCanvases(frame.lists);
    State<LastCollected>().frame = Time::FrameCount();
    if (PicturesAhead& ahead = State<PicturesAhead>(); !std::exchange(ahead.asked, false)) {
        std::vector<std::shared_ptr<const Texture>>& waiting = ahead.waiting;
        for (int64_t pixels = 0; !waiting.empty() && pixels < kAheadPixels; waiting.pop_back()) {
            pixels += int64_t{waiting.back()->Width()} * waiting.back()->Height();
            frame.ahead.push_back(std::move(waiting.back()));
        }
    }
    // A screen that covers the scene with an opaque picture, such as the result after a match, leaves it undrawn.
    const Rect pixelCentres{Vec2(0.5F), Screen::Size() - 0.5F};
    const bool hidden =
        std::ranges::any_of(frame.lists, [&](const DrawList& list) { return !list.world && list.Hides(pixelCentres); });
    if (const Camera* main = Camera::Main(); main != nullptr && !hidden) {
        frame.views.push_back(Look(*main, drawables));
    }
    return frame;
}

bool Frame::Drawing() {
    return State<LastCollected>().frame >= Time::FrameCount() - 1;
}

bool Frame::SendingAhead() {
    return !State<PicturesAhead>().waiting.empty() && Drawing();
}

void Frame::SendAhead(std::vector<std::shared_ptr<const Texture>> textures) {
    const auto pixels = [](const std::shared_ptr<const Texture>& texture) {
        return int64_t{texture->Width()} * texture->Height();
    };
    std::erase(textures, nullptr);
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    std::ranges::stable_sort(textures, std::less{}, pixels);
    State<PicturesAhead>() = {.waiting = std::move(textures), .asked = true};
}

} // namespace quendrix::engine
