/*
 * Declares the function through which audio adds its component types.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddAudioTypes(ComponentTypes& types);

} // namespace quendrix::engine
