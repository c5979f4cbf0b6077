/*
 * Sorts solid items so that the device changes its fragment state seldom while they still come
 * roughly from front to back. `Of` first gives each item the number of its state, then cuts the
 * list into runs of equal distance band and sorts each run by state. The runs themselves never
 * change places.
 */
#include "desktop/graphics/draw_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quendrix::desktop {
namespace {

constexpr float kBandsPerOctave = 2;

// Two bands to each doubling of distance: 10 gives log2 3.32, doubled 6.64, so band 6, while 12
// gives 7.17, so band 7. Distances below 1 count as 1, which keeps the logarithm from zero and
// negative input.
int BandOf(float distance) {
    return static_cast<int>(std::floor(std::log2(std::max(distance, 1.0F)) * kBandsPerOctave));
}

} // namespace

size_t MeshVariantOf(const engine::Material& material) {
    return (material.texture ? 1 : 0) + (material.gloss > 0 ? 2 : 0);
}

FragmentState FragmentState::Of(const engine::DrawItem& item) {
    // Those that the variant's fragment stage does not read stay at their defaults.
    const engine::Material& material = *item.material;
    FragmentState state{.variant = MeshVariantOf(material),
                        .twoSided = material.twoSided,
                        .mirrored = glm::determinant(glm::mat3(item.transform)) < 0};
    if (material.texture) {
        state.texture = material.texture.get();
        state.repeated = material.tiling != engine::Vec2(1);
        state.palette = material.palette;
    }
    if (material.gloss > 0) {
        state.gloss = material.gloss;
        state.glow = material.glow;
    }
    return state;
}

std::span<const uint32_t> SolidOrder::Of(std::span<const engine::DrawItem> items) {
    _order.resize(items.size());
    std::iota(_order.begin(), _order.end(), uint32_t{0});
    _keys.resize(items.size());
    _states.clear();
    for (const engine::DrawItem& item : items) {
        const FragmentState state = FragmentState::Of(item);
        const auto found = std::ranges::find(_states, state);
        // For a new state this is already the place that `push_back` gives it below.
        _keys[&item - items.data()] = found - _states.begin();
        if (found == _states.end()) {
            _states.push_back(state);
        }
    }
    // The largest `size_t`, which no key reaches, so the first band ranks by key alone.
    constexpr size_t kNone = -1;
    size_t last = kNone;
    for (size_t begin = 0; begin < items.size();) {
        const int band = BandOf(items[begin].distance);
        size_t end = begin + 1;
        while (end < items.size() && BandOf(items[end].distance) == band) {
            ++end;
        }
        const auto from = _order.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto to = _order.begin() + static_cast<std::ptrdiff_t>(end);
        // What the band before ended with first, then the others in the order first met; each from front to back.
        const auto rank = [&](uint32_t index) { return _keys[index] == last ? 0 : _keys[index] + 1; };
        // Stability keeps equal ranks from front to back. With `last` 2, keys 1, 2, 0, 2 rank 2,
        // 0, 1, 0 and are drawn as 2, 2, 0, 1.
        std::stable_sort(from, to, [&](uint32_t a, uint32_t b) { return rank(a) < rank(b); });
        last = _keys[*(to - 1)];
        begin = end;
    }
    return _order;
}

} // namespace quendrix::desktop
