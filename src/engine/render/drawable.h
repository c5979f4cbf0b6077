#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace quendrix::engine {

struct View;

/// A component that cameras see while it is active and enabled, if they show its object's layer.
class Drawable : public Component {
public:
    /// Adds what is to be drawn for one camera. Nothing that play depends on may change here.
    virtual void Submit(View& view) const = 0;

protected:
    Drawable() { Roster<Drawable>::Join(this); }
};

} // namespace quendrix::engine
