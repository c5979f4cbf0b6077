/*
 * Keeps display size, density, drawing scale and quality in one shared ScreenState behind static
 * accessors. The drawing resolution is stored as a fraction of the display, so it follows each
 * later SetDisplay.
 */
#include "engine/render/screen.h"

#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

struct ScreenState {
    glm::ivec2 size{540, 960};
    float dpi = 160;
    glm::dvec2 resolutionShare{1};
    int quality = Screen::kMediumQuality;
    bool verticalSync = true;
};

} // namespace

int Screen::Width() {
    return State<ScreenState>().size.x;
}

int Screen::Height() {
    return State<ScreenState>().size.y;
}

Vec2 Screen::Size() {
    return State<ScreenState>().size;
}

float Screen::Dpi() {
    return State<ScreenState>().dpi;
}

void Screen::SetDisplay(int width, int height, float dpi) {
    // At least 1 x 1, because SetResolution divides by this size.
    State<ScreenState>().size = glm::max(glm::ivec2(width, height), 1);
    State<ScreenState>().dpi = dpi;
}

glm::ivec2 Screen::Resolution() {
    const auto& screen = State<ScreenState>();
    return glm::max(glm::ivec2(glm::round(glm::dvec2(screen.size) * screen.resolutionShare)), 1);
}

void Screen::SetResolution(int width, int height) {
    auto& screen = State<ScreenState>();
    // Each axis is capped on its own: 1080 x 480 on a 540 x 960 screen gives shares 1 and 0.5,
    // which Resolution turns into 540 x 480.
    screen.resolutionShare = glm::min(glm::dvec2(width, height) / glm::dvec2(screen.size), 1.0);
}

int Screen::QualityLevel() {
    return State<ScreenState>().quality;
}

void Screen::SetQualityLevel(int level) {
    State<ScreenState>().quality = Clamp(level, kLowQuality, kHighQuality);
}

bool Screen::VerticalSync() {
    return State<ScreenState>().verticalSync;
}

void Screen::SetVerticalSync(bool wait) {
    State<ScreenState>().verticalSync = wait;
}

} // namespace quendrix::engine
