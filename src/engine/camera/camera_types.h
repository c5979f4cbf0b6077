/*
 * Declares the function through which cameras add their component types.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddCameraTypes(ComponentTypes& types);

} // namespace quendrix::engine
