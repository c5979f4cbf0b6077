#include "desktop/graphics/draw_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quendrix::desktop {
namespace {

constexpr float kBandsPerOctave = 2;

int BandOf(float distance) {
    return static_cast<int>(std::floor(std::log2(std::max(distance, 1.0F)) * kBandsPerOctave));
}

} // namespace

size_t MeshVariantOf(const engine::Material& material) {
    return (material.texture ? 1 : 0) + (material.gloss > 0 ? 2 : 0);
}

std::span<const uint32_t> SolidOrder::Of(std::span<const engine::DrawItem> items) {
    _order.resize(items.size());
    std::iota(_order.begin(), _order.end(), uint32_t{0});
    _keys.resize(items.size());
    for (size_t begin = 0; begin < items.size();) {
        const int band = BandOf(items[begin].distance);
        size_t end = begin + 1;
        while (end < items.size() && BandOf(items[end].distance) == band) {
            ++end;
        }
        // By shader, then by material in the order that each is first met, which is the same from run to run.
        _materials.clear();
        for (size_t at = begin; at < end; ++at) {
            const engine::Material* material = items[at].material;
            const auto found = std::ranges::find(_materials, material);
            const size_t rank = found - _materials.begin();
            if (found == _materials.end()) {
                _materials.push_back(material);
            }
            // Mirror images, wound the other way round, together.
            const bool mirrored = glm::determinant(glm::mat3(items[at].transform)) < 0;
            _keys[at] = MeshVariantOf(*material) << 24U | rank << 1U | (mirrored ? 1 : 0);
        }
        std::stable_sort(_order.begin() + static_cast<std::ptrdiff_t>(begin),
                         _order.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](uint32_t a, uint32_t b) { return _keys[a] < _keys[b]; });
        begin = end;
    }
    return _order;
}

} // namespace quendrix::desktop
