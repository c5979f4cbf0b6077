#pragma once

#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/player_hand.h"

namespace quendrix::engine {

/// The screen is 540 x 960 pixels, so a pixel is two canvas units.
class UiTest : public support::EngineTest {
protected:
    /// Loads a screen canvas with this list of children.
    void Show(const std::string& children) { canvas = &Load("name: Canvas\nCanvas: {}\nchildren:\n" + children); }

    Object& Named(const std::string& name) const { return *Ref<Object>(canvas->Find("$" + name)); }
    template <class T>
    T& Get(const std::string& name) const {
        return *Ref<T>(Named(name).GetComponent<T>());
    }

    /// Left, top, width and height in canvas units, from the top left corner of a 1080 x 1920 canvas.
    using Box = std::array<int, 4>;
    Box BoxOf(const std::string& name) const {
        const Rect rect = Get<RectTransform>(name).WorldRect();
        return {RoundToInt(rect.min.x + 540), RoundToInt(960 - rect.max.y), RoundToInt(rect.Width()),
                RoundToInt(rect.Height())};
    }

    Ref<Object> canvas;
    support::PlayerHand hand{[this] { RunFrames(); }};
};

} // namespace quendrix::engine
