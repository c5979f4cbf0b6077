#pragma once

#include "engine/render/model/dressed_model.h"

namespace quendrix::engine {

/// A picture of a model on a clear background, filling a square: how an item's icon shows that very item.
struct Portrait {
    DressedModel subject;
    /// Where the camera stands: round from the model's front (+z), and up from level.
    float yaw = 25;
    float pitch = 18;
    /// In pixels.
    uint16_t size = 256;

    void Describe(Fields& fields);
    View ViewFor(const Texture& target) const;
};

} // namespace quendrix::engine
