#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quendrix::desktop {

/// The lowest and the highest vertex that some indices name.
struct VertexSpan {
    uint32_t lowest = 0;
    uint32_t highest = 0;
};

/// The vertices that each run of a mesh's indices names, for runs that start where its pieces do and end where one
/// ends. Told them, the software renderer fetches and shades a draw's vertices once each, as one block, where it
/// otherwise looks every index up in a small cache of its own.
class VertexSpans {
public:
    VertexSpans() = default;
    /// `starts` are the first indices of the pieces, in order.
    VertexSpans(std::span<const uint32_t> indices, std::span<const uint32_t> starts);

    /// Of the `count` indices from `first`. Where `first` starts no piece, those of the whole mesh, which hold them.
    VertexSpan Of(uint32_t first, uint32_t count) const;

private:
    std::vector<uint32_t> _starts;
    std::vector<VertexSpan> _spans;
    VertexSpan _whole;
};

} // namespace quendrix::desktop
