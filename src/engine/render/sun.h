#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace quendrix::engine {

/// The scene's one light, which shines along its object's forward axis; the `Sky` gives its colour. A scene without
/// one has an afternoon sun behind the left shoulder of a camera that looks along +z.
class Sun final : public Component {
public:
    Sun() { Roster<Sun>::Join(this); }

    void Describe(Fields& fields) override { fields.Optional("shadows", _castsShadows); }

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

private:
    bool _castsShadows = true;
};

} // namespace quendrix::engine
