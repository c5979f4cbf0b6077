#pragma once

#include <memory>

#include "engine/assets/assets.h"

namespace quendrix::engine {

/// The sky behind the scene and the light that it gives. The defaults are a fine afternoon, in which a level surface
/// shows its own colour.
struct Sky {
    Color zenith{0.20F, 0.56F, 0.98F};
    Color horizon{0.78F, 0.93F, 1};
    /// Below the horizon.
    Color ground{0.42F, 0.72F, 0.40F};

    Color sun{0.42F, 0.37F, 0.25F};
    /// The light from above and from below that reaches what the sun does not.
    Color fill{0.62F, 0.67F, 0.78F};
    Color bounce{0.62F, 0.62F, 0.72F};
    /// Multiplies the ground where it is shaded.
    Color shadow{0.64F, 0.72F, 0.86F};

    /// The scene's sky.
    static const Sky& Current();
    /// Null brings back the default.
    static void SetCurrent(const std::shared_ptr<const Sky>& sky);

    void Describe(Fields& fields);
};

/// Authored as the name of an asset, or in place.
using SkyPtr = std::shared_ptr<const Sky>;

} // namespace quendrix::engine
