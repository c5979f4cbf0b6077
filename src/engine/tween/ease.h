#pragma once

namespace quendrix::engine {

/// The standard easing curves. Assets spell them as they are spelt here.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutExpo, InBack, OutBack, Flash };

/// How far a motion has come at `t` (0..1) of its time. The Back curves leave 0..1 on the way.
/// Flash alone uses `flashes`: it runs that many straight legs, there and back in turn.
float Eased(Ease ease, float t, int flashes = 1);

} // namespace quendrix::engine
