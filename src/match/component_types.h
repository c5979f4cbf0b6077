/*
 * Declares the one entry point that registers the match's component types.
 */
#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::match {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::match
