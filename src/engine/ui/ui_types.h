/*
 * Declares the function that registers the interface's component types.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddUiTypes(ComponentTypes& types);

} // namespace quendrix::engine
