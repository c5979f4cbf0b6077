/*
 * Reads a mesh's indices once, up front, and keeps the vertex span of each piece and of the whole,
 * so that a later lookup only joins stored spans.
 */
#include "desktop/graphics/vertex_spans.h"

#include <algorithm>
#include <limits>

namespace quendrix::desktop {
namespace {

VertexSpan SpanOf(std::span<const uint32_t> indices) {
    if (indices.empty()) {
        return {};
    }
    const auto [lowest, highest] = std::ranges::minmax_element(indices);
    return {*lowest, *highest};
}

VertexSpan Joined(const VertexSpan& a, const VertexSpan& b) {
    return {std::min(a.lowest, b.lowest), std::max(a.highest, b.highest)};
}

} // namespace

VertexSpans::VertexSpans(std::span<const uint32_t> indices, std::span<const uint32_t> starts)
    : _starts(starts.begin(), starts.end()), _whole(SpanOf(indices)) {
    _spans.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        // The last piece runs to the end: starts 0 and 6 over 9 indices give runs of 6 and 3.
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : indices.size();
        _spans.push_back(SpanOf(indices.subspan(starts[i], end - starts[i])));
    }
}

VertexSpan VertexSpans::Of(uint32_t first, uint32_t count) const {
    const auto found = std::ranges::lower_bound(_starts, first);
    if (found == _starts.end() || *found != first) {
        return _whole;
    }
    auto at = static_cast<size_t>(found - _starts.begin());
    // Inverted, so that the first join replaces both ends. A `count` of 0 at a piece's start
    // returns it unchanged.
    VertexSpan span{std::numeric_limits<uint32_t>::max(), 0};
    for (; at < _starts.size() && _starts[at] < first + count; ++at) {
        span = Joined(span, _spans[at]);
    }
    return span;
}

} // namespace quendrix::desktop
